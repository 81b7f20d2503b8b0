/*
 * Tests before counting: for input 2 the counter goes 0, 1, 2, then resets and leaves.
 */
#include "blocks/control/Pyx_Ins_Repeat.h"

void Pyx_Ins_Repeat::Function() {
  _input0 = Input0();
  _value = FloatOf(_input0.Get());
  if (_value == static_cast<float>(_counter)) {
    _counter = 0;
    ExecuteNextInstruction();
  } else {
    ++_counter;
    ExecuteSection(0);
  }
}
