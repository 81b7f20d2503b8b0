/*
 * Opens one child menu at a time and raises and lowers the catcher panel with it. Start gathers
 * the menus and hides them, OpenContextMenu picks one by index, and a close from outside, by
 * Escape or by the menu itself ends in Forget, which resets the shared state and notes the frame.
 */
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"

#include "blocks/editor/Pyx_EditorKeys.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

void Pyx_UI_ContextMenuManager::Awake() { instance = this; }

void Pyx_UI_ContextMenuManager::OnDestroy() {
  // Cleared only while it still names this object, so a manager destroyed late does not wipe out
  // one that registered after it.
  if (instance.Get() == this) instance.Reset();
}

void Pyx_UI_ContextMenuManager::CollectMenus() {
  _contextMenuArray.clear();
  for (const auto& child : Owner()->Children()) {
    if (auto* menu = child->GetComponent<I_Pyx_UI_ContextMenu>()) _contextMenuArray.emplace_back(menu);
  }
}

void Pyx_UI_ContextMenuManager::Start() {
  CollectMenus();
  for (const auto& menu : _contextMenuArray) {
    if (menu) menu->Close();
  }
  Forget();
}

// Escape closes the open menu, unless the pupil is typing into one of its
// fields (then Escape only leaves the field).
void Pyx_UI_ContextMenuManager::Update() {
  if (isActive && Corvel::Input::GetKeyDown(Corvel::KeyCode::Escape) && !Pyx_EditorKeys::TypingIntoAField()) {
    CloseContextMenu();
    return;
  }
  // The menu is gone or has hidden itself here, so only the manager's own state is left to reset.
  if (isActive && (!_currentContextMenu || !_currentContextMenu->IsOpen())) Forget();
}

void Pyx_UI_ContextMenuManager::OpenContextMenu(int menuIndex, Corvel::SceneObject* target,
                                                const std::vector<std::string>&) {
  if (isActive) return;
  if (_contextMenuArray.empty()) CollectMenus();
  if (menuIndex < 0 || menuIndex >= static_cast<int>(_contextMenuArray.size()) ||
      !_contextMenuArray[static_cast<std::size_t>(menuIndex)]) {
    Corvel::Log::Warning("Pyx_UI_ContextMenuManager: there is no context menu {}", menuIndex);
    return;
  }
  _currentContextMenu = _contextMenuArray[static_cast<std::size_t>(menuIndex)];
  // The options are the menu's own; none are passed on.
  _currentContextMenu->Open(target, {});
  isActive = true;
  if (panelCancel) panelCancel->SetActive(true);
}

void Pyx_UI_ContextMenuManager::CloseContextMenu() {
  if (!isActive) return;
  if (_currentContextMenu) _currentContextMenu->Close();
  Forget();
}

bool Pyx_UI_ContextMenuManager::WasActiveThisFrame() const {
  // _closedFrame starts at 0, so without _everClosed a frame count of 0 would pass for a closing.
  return isActive || (_everClosed && _closedFrame == Corvel::Time::frameCount());
}

void Pyx_UI_ContextMenuManager::Forget() {
  // Start also calls this with nothing open; that must not count as a closing.
  if (isActive) {
    _everClosed = true;
    _closedFrame = Corvel::Time::frameCount();
  }
  _currentContextMenu.Reset();
  isActive = false;
  if (panelCancel) panelCancel->SetActive(false);
}
