/*
 * Shows one question at a time: PopupOpen fills the box and stores the actions, the buttons run
 * them, and ClosePopup hides the box and empties both slots.
 */
#include "net/PopupManager.h"

#include "framework/focus/HFocusGroup.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

void PopupManager::Awake() {
  PersistentSingleton<PopupManager>::Awake();
  if (IsDuplicate()) return;
  if (auto* box = popupBox.Get()) {
    box->SetActive(false);
    // A question is answered before anything under it.
    Halvorn::HFocusGroup::AddTo(box, kFocusOrder, Halvorn::eFocusKind::Popup);
  }
}

bool PopupManager::IsOpen() const {
  const Corvel::SceneObject* box = popupBox.Get();
  return box && box->ActiveSelf();
}

void PopupManager::PopupOpen(PopupButtons buttons, const std::string& msg, std::function<void()> confirmAction,
                             std::function<void()> cancelAction) {
  // Returns before the slots are touched, so the question on screen keeps its own actions.
  if (IsOpen()) return;
  if (auto* button = cancelButton.Get()) button->SetActive(buttons == PopupButtons::ConfirmAndCancel);
  if (auto* text = message.Get()) text->SetText(msg);
  if (confirmAction) confirm = std::move(confirmAction);
  if (cancelAction) cancel = std::move(cancelAction);
  if (auto* box = popupBox.Get()) box->SetActive(true);
}

// A copy, so an action that closes the popup (and clears the slot) runs to
// its end.
void PopupManager::ConfirmButton() {
  if (auto action = confirm) action();
}

void PopupManager::CancelButton() {
  if (auto action = cancel) action();
}

// PopupOpen keeps an old action when given none, so both slots are emptied here; otherwise a plain
// message's button would run the previous question's action.
void PopupManager::ClosePopup() {
  if (auto* box = popupBox.Get()) box->SetActive(false);
  confirm = nullptr;
  cancel = nullptr;
}
