#pragma once
// Counted repeat: runs its body N times for a whole number N >= 0 read from
// input 0. The count is read again on every pass, so an operation in it is
// evaluated each time. A count that is not a whole non-negative number
// (2.5, -1) never equals the counter: the loop then goes on without end, one
// pass per frame, until Stop.
#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"

class Pyx_Ins_Repeat : public Pyx_InstructionBase {
public:
  void Function() override;
  void OnButtonStop() override { _counter = 0; }
  void OnStackActive() override { _counter = 0; }

  int Counter() const { return _counter; }

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  int _counter = 0;
  float _value = 0;
};
