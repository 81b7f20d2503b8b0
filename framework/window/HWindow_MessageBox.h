#pragma once
// The shared message box: a text and the buttons of its type (none, OK, or
// yes and no). The window manager loads it once and shows and hides it; its
// buttons, wired to OnClick_OK, OnClick_Yes and OnClick_No in its template,
// play the button sound and close it with their button, which the
// "CloseWindow" handlers on its scene object hear.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/window/HWindowManager.h"
#include "framework/window/HWindow_base.h"
#include "framework/window/eMessageBoxButton.h"
#include "framework/window/eMessageBoxType.h"

namespace Halvorn {

class HWindow_MessageBox : public HWindow_base {
public:
  static constexpr const char* kDefaultButtonSound = "Sfx_Button_Touch";

  // Shows the yes and no buttons exactly for YESNO, the OK button exactly for OK.
  void SetType(eMessageBoxType type);
  eMessageBoxType Type() const { return _type; }
  Corvel::Text* Message() const { return _message.Get(); }
  Corvel::SceneObject* ButtonYes() const { return _button_yes.Get(); }
  Corvel::SceneObject* ButtonNo() const { return _button_no.Get(); }
  Corvel::SceneObject* ButtonOk() const { return _button_ok.Get(); }
  // The effect played by every button; empty for none.
  const std::string& SoundButton() const { return _sound_button; }
  void SetSoundButton(std::string name) { _sound_button = std::move(name); }

  // HWindowManager::ShowMessageBox on the manager (none while quitting).
  using HWindow_base::Open;
  static void Open(eMessageBoxType mbtype, std::string text, HWindowManager::MessageBoxCallback fun_res = {});
  static void OpenErrorMessage(std::string text, HWindowManager::MessageBoxCallback fun_res = {});

  void OnClick_OK();
  void OnClick_Yes();
  void OnClick_No();

private:
  friend void RegisterWindowTypes();

  void OnClick(eMessageBoxButton button);

  std::string _sound_button = kDefaultButtonSound;
  eMessageBoxType _type = eMessageBoxType::None;
  Corvel::Ref<Corvel::Text> _message;
  Corvel::Ref<Corvel::SceneObject> _button_yes;
  Corvel::Ref<Corvel::SceneObject> _button_no;
  Corvel::Ref<Corvel::SceneObject> _button_ok;
};

} // namespace Halvorn
