#include "blocks/editor/Pyx_UI_ContextMenu.h"

#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

void Pyx_UI_ContextMenu::SetUp() {
  Corvel::SceneObject* parent = Owner()->Parent();
  _contextMenuManager = parent ? parent->GetComponentInParent<Pyx_UI_ContextMenuManager>() : nullptr;
  _title = Owner()->ChildCount() > 0 ? Owner()->GetChild(0)->GetComponent<Corvel::Text>() : nullptr;
}

std::string Pyx_UI_ContextMenu::Title() const { return _title ? _title->GetText() : std::string(); }

void Pyx_UI_ContextMenu::SetTitle(const std::string& title) {
  if (_title) _title->SetText(title);
}

namespace {

// How far to move `rect` so that it lies inside the window, along one axis:
// the far edge first, then the near one, so a menu larger than the window
// shows its top-left part.
float IntoWindow(float low, float high, float window) {
  float shift = high > window ? window - high : 0.0f;
  if (low + shift < 0.0f) shift = -low;
  return shift;
}

} // namespace

// The menu opens at the pointer, moved only as far as it must to lie
// wholly inside the window (a right click near the bottom edge opens it
// above the pointer).
void Pyx_UI_ContextMenu::Open(Corvel::SceneObject* target, const std::vector<std::string>&) {
  SetUp();
  _target = target;
  Corvel::Vector2 pointer = Corvel::Input::MousePosition();
  GetTransform()->SetPosition({pointer.x, pointer.y, 0});
  Owner()->SetActive(true);
  if (auto* rect = dynamic_cast<Corvel::RectTransform*>(GetTransform())) {
    const Corvel::Rect shown = rect->WorldRect();
    const Corvel::Vector2 window = Corvel::Screen::Size();
    const float dx = IntoWindow(shown.XMin(), shown.XMax(), window.x);
    const float dy = IntoWindow(shown.YMin(), shown.YMax(), window.y);
    GetTransform()->SetPosition({pointer.x + dx, pointer.y + dy, 0});
  }
}

void Pyx_UI_ContextMenu::Close() {
  _target.Reset();
  Owner()->SetActive(false);
}

bool Pyx_UI_ContextMenu::IsOpen() const { return Owner()->ActiveSelf(); }

void Pyx_UI_ContextMenu::CloseThroughManager() {
  // The manager closes only its current menu, hiding the catcher too. A menu it is not tracking
  // would stay open after that call, so it closes itself.
  if (_contextMenuManager && _contextMenuManager->CurrentContextMenu() == this) {
    _contextMenuManager->CloseContextMenu();
  } else {
    Close();
  }
}
