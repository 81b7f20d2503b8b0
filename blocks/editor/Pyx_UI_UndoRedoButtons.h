#pragma once
// Keeps the run bar's undo and redo buttons honest: each frame a button
// takes presses, in its own colour, exactly when its step can be taken
// (there is a step to go to and the program may be edited); otherwise it
// is greyed out. It sits on the history's object.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Button;
}
class Pyx_UndoHistory;

class Pyx_UI_UndoRedoButtons : public Corvel::Behaviour {
public:
  Corvel::Ref<Corvel::Button> undoButton;
  Corvel::Ref<Corvel::Button> redoButton;
  // The history on the same object when not set.
  Corvel::Ref<Pyx_UndoHistory> history;

protected:
  void Start() override;
  void LateUpdate() override;
};
