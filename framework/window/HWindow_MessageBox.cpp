/*
 * Turns presses on the shared message box into answers and forwards requests to show it. The
 * static opens and the click handlers both go through the window manager, which owns the showing
 * and its callback, and do nothing when there is no manager.
 */
#include "framework/window/HWindow_MessageBox.h"

#include <utility>

#include "framework/sound/HSoundManager.h"

namespace Halvorn {

namespace {

void ShowIf(const Corvel::Ref<Corvel::SceneObject>& button, bool shown) {
  if (button) button->SetActive(shown);
}

} // namespace

void HWindow_MessageBox::SetType(eMessageBoxType type) {
  _type = type;
  ShowIf(_button_yes, type == eMessageBoxType::YESNO);
  ShowIf(_button_no, type == eMessageBoxType::YESNO);
  ShowIf(_button_ok, type == eMessageBoxType::OK);
}

void HWindow_MessageBox::Open(eMessageBoxType mbtype, std::string text, HWindowManager::MessageBoxCallback fun_res) {
  if (HWindowManager* windows = HWindowManager::Instance()) {
    windows->ShowMessageBox(mbtype, std::move(text), std::move(fun_res));
  }
}

void HWindow_MessageBox::OpenErrorMessage(std::string text, HWindowManager::MessageBoxCallback fun_res) {
  // None matches neither YESNO nor OK in SetType, so an error message shows its text with all
  // three buttons hidden.
  Open(eMessageBoxType::None, std::move(text), std::move(fun_res));
}

void HWindow_MessageBox::OnClick_OK() { OnClick(eMessageBoxButton::OK); }
void HWindow_MessageBox::OnClick_Yes() { OnClick(eMessageBoxButton::YES); }
void HWindow_MessageBox::OnClick_No() { OnClick(eMessageBoxButton::NO); }

// The sound is optional, so an empty name or an absent sound manager still lets the box close.
void HWindow_MessageBox::OnClick(eMessageBoxButton button) {
  if (!_sound_button.empty()) {
    if (HSoundManager* sound = HSoundManager::Instance()) sound->PlayEffect(_sound_button, 1.0f, 0);
  }
  if (HWindowManager* windows = HWindowManager::Instance()) windows->CloseMessageBox(button);
}

} // namespace Halvorn
