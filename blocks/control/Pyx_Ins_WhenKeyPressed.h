#pragma once
// The key trigger: while its key is held, its stack is set active every
// frame, so a run that has ended starts again as long as the key stays
// down. The key is chosen in the dropdown of input 0.
#include "blocks/execution/Pyx_InstructionBase.h"
#include "engine/input/KeyCode.h"

namespace Corvel {
class Dropdown;
}

class Pyx_Ins_WhenKeyPressed : public Pyx_InstructionBase {
public:
  void OnStart() override;
  void Function() override { ExecuteSection(0); }

  Corvel::KeyCode Key() const { return _key; }

protected:
  void Update() override;

private:
  void ParseKey();
  void OnKeyChosen(int index);

  Corvel::Ref<Corvel::Dropdown> _dropdown;
  Corvel::KeyCode _key = Corvel::KeyCode::A;
};
