/*
 * Polls the keyboard each frame and turns the run and stop keys into presses of the screen's own
 * buttons, with one reachability test in front of both.
 */
#include "blocks/editor/Pyx_RunKeys.h"

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/focus/HFocusNavigator.h"

using Corvel::Input;
using Corvel::KeyCode;

bool Pyx_RunKeys::Reachable(Corvel::Button* button) {
  if (!button || !button->Owner()->ActiveInHierarchy() || !button->IsInteractable()) return false;
  const Pyx_UI_ContextMenuManager* menus = Pyx_UI_ContextMenuManager::instance.Get();
  // A menu closed earlier in this frame still counts, so one press of Escape cannot close it and
  // then stop the run too.
  if (menus && (menus->IsActive() || menus->WasActiveThisFrame())) return false;
  Halvorn::HFocusNavigator* focus = Halvorn::HFocusNavigator::Instance();
  return !focus || !focus->UnderModal(button->Owner());
}

void Pyx_RunKeys::Update() {
  const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  const bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  if (Input::GetKeyDown(KeyCode::F5) || (control && enter)) {
    if (Reachable(playButton.Get())) playButton->Press();
    return;
  }
  if (escapeStops && Input::GetKeyDown(KeyCode::Escape) && !Pyx_EditorKeys::TypingIntoAField()) StopRun();
}

bool Pyx_RunKeys::StopRun() const {
  // Permission to edit is read as a sign that no run is going on, so there is nothing to stop.
  if (Pyx_EditingRule::MayEditProgram() || !Reachable(stopButton.Get())) return false;
  stopButton->Press();
  return true;
}
