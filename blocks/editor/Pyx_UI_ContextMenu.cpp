/*
 * Shows and hides a menu panel by switching its object active, and IsOpen reads that same flag.
 * Open finds the manager and the title label anew, keeps the target and moves the panel to the
 * pointer. Buttons close the menu through CloseThroughManager.
 */
#include "blocks/editor/Pyx_UI_ContextMenu.h"

#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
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

void Pyx_UI_ContextMenu::Open(Corvel::SceneObject* target, const std::vector<std::string>&) {
  SetUp();
  _target = target;
  Corvel::Vector2 pointer = Corvel::Input::MousePosition();
  GetTransform()->SetPosition({pointer.x, pointer.y, 0});
  Owner()->SetActive(true);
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
