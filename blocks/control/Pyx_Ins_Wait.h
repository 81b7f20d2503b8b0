#pragma once
// Wait: holds its stack for input 0 seconds of game time, so it stands
// still while the time scale is 0. A non-positive or text value goes on in
// the frame the wait first runs.
#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"

class Pyx_Ins_Wait : public Pyx_InstructionBase {
public:
  bool ExecuteInUpdate() const override { return true; }
  void Function() override;
  void OnButtonStop() override { Reset(); }
  void OnStackActive() override { Reset(); }

  float SecondsLeft() const { return _counter; }

private:
  void Reset() {
    _firstPlay = true;
    _counter = 0;
  }

  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  bool _firstPlay = true;
  float _counter = 0;
};
