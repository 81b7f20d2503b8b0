/*
 * Polls the mouse and the keyboard once a frame: a left press settles which block is selected, and
 * the keys then undo, redo or delete. A deletion goes through the block utilities and is then
 * recorded as a step in the history. While the pointer is held the selection can change but the
 * keys do nothing.
 */
#include "blocks/editor/Pyx_EditorKeys.h"

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

void Pyx_EditorKeys::Awake() {
  if (!history) history = GetComponent<Pyx_UndoHistory>();
  if (!programmingEnv) programmingEnv = Owner()->GetWorld().FindObjectOfType<I_Pyx_ProgrammingEnv>();
}

Pyx_UndoHistory* Pyx_EditorKeys::History() {
  // Tried again on each call while still null, so a history made after this component woke up is
  // found too.
  if (!history) history = Pyx_UndoHistory::instance.Get();
  return history.Get();
}

void Pyx_EditorKeys::Update() {
  TrackSelection();
  HandleKeys();
}

bool Pyx_EditorKeys::DeleteSelectedBlock() {
  I_Pyx_Block* block = _selected.Get();
  // A block already waiting to be destroyed can still be selected; it must not be removed a second
  // time.
  if (!block || !block->Transform() || block->Transform()->Owner()->IsDestroyRequested()) return false;
  if (!Pyx_EditingRule::MayEditProgram()) return false;
  // Let go of first, so the selection does not point at a block that is being removed.
  _selected = nullptr;
  Pyx_BlockUtils::RemoveBlock(block);
  // Recorded after the removal, so the step holds the program without the block.
  if (Pyx_UndoHistory* steps = History()) steps->RecordEdit();
  return true;
}

void Pyx_EditorKeys::HandleKeys() {
  using Corvel::Input;
  using Corvel::KeyCode;
  // Not while typing, nor while a block is carried: it is in no program.
  if (TypingIntoAField() || PointerHeld()) return;
  const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
  const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
  Pyx_UndoHistory* steps = History();
  if (control && Input::GetKeyDown(KeyCode::Z)) {
    // Shift turns the same key into redo; without a history the key is used up and nothing
    // happens.
    if (steps) shift ? steps->Redo() : steps->Undo();
  } else if (control && Input::GetKeyDown(KeyCode::Y)) {
    if (steps) steps->Redo();
  } else if (Input::GetKeyDown(KeyCode::Delete) || Input::GetKeyDown(KeyCode::Backspace)) {
    DeleteSelectedBlock();
  }
}

void Pyx_EditorKeys::TrackSelection() {
  using Corvel::Input;
  if (!Input::GetMouseButtonDown(Corvel::MouseButton::Left)) return;
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  I_Pyx_ProgrammingEnv* env = programmingEnv.Get();
  if (!events || !env || !env->Transform()) return;
  const auto hits = events->RaycastAll(Input::MousePosition());
  Corvel::SceneObject* hit = hits.empty() ? nullptr : hits.front().object.Get();
  // Other UI in front ends the method with the selection kept. No hit at all passes this test and
  // clears the selection below.
  if (hit && !hit->IsDescendantOf(env->Transform()->Owner()) && hit != env->Transform()->Owner()) return;
  auto* block = hit ? hit->GetComponentInParent<I_Pyx_Block>() : nullptr;
  // A block of type none is not selectable, so pressing one clears the selection like the bare
  // canvas.
  _selected = block && block->Type() != BlockTypeEnum::none ? block : nullptr;
}

bool Pyx_EditorKeys::PointerHeld() {
  return Corvel::Input::GetMouseButton(Corvel::MouseButton::Left) || Corvel::Input::TouchCount() > 0;
}

bool Pyx_EditorKeys::TypingIntoAField() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  Corvel::SceneObject* selected = events ? events->CurrentSelectedObject() : nullptr;
  auto* field = selected ? selected->GetComponent<Corvel::InputField>() : nullptr;
  return field && field->IsFocused();
}
