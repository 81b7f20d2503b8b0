#pragma once
// The coding canvas's keys and the block they act on. Ctrl+Z undoes,
// Ctrl+Y and Ctrl+Shift+Z redo (through the history), Delete and Backspace
// remove the selected block. The selection is the last block pressed on
// the canvas: a press on the bare canvas, or on nothing, clears it; a
// press on other UI (the run buttons, the palette) keeps it.
//
// No key acts while the pupil types into a field or holds the pointer down
// (a carried block is in no program), nor while the program runs
// (Pyx_EditingRule): the history refuses then too.
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_UndoHistory;

class Pyx_EditorKeys : public Corvel::Behaviour {
public:
  I_Pyx_Block* SelectedBlock() { return _selected.Get(); }
  void SelectBlock(I_Pyx_Block* block) { _selected = block; }
  // Removes the selected block as its menu's Delete does; false when none
  // is selected or the program may not be edited now.
  bool DeleteSelectedBlock();
  // Whether a focused input field takes the keys now.
  static bool TypingIntoAField();

  // The history the keys undo and redo; the one on the same object, else
  // the scene's, when not set.
  Corvel::Ref<Pyx_UndoHistory> history;
  // The canvas whose blocks are selected; the scene's first when not set.
  Corvel::Ref<I_Pyx_ProgrammingEnv> programmingEnv;

protected:
  void Awake() override;
  void Update() override;

private:
  void TrackSelection();
  void HandleKeys();
  Pyx_UndoHistory* History();
  static bool PointerHeld();

  Corvel::Ref<I_Pyx_Block> _selected;
};
