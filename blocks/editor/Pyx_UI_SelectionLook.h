#pragma once
// Shows which block the canvas's keys act on: the selected block wears a
// dark outline (Pyx_BlockOutline), taken off again when the selection
// moves or clears. Delete then never removes a block the pupil cannot see
// is chosen.
#include "blocks/editor/Pyx_BlockOutline.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_EditorKeys;

class Pyx_UI_SelectionLook : public Corvel::Behaviour {
public:
  // The keys on the same object when not set.
  Corvel::Ref<Pyx_EditorKeys> keys;
  I_Pyx_Block* ShownBlock() { return _shown.Get(); }

protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { Show(nullptr); }

private:
  void Show(I_Pyx_Block* block);

  Corvel::Ref<I_Pyx_Block> _shown;
  Pyx_BlockOutline::Shown _outlines;
};
