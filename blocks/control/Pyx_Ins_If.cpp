/*
 * A true input runs section 0; a false one falls through to the next instruction in the same call.
 */
#include "blocks/control/Pyx_Ins_If.h"

#include "blocks/model/Pyx_Truth.h"

void Pyx_Ins_If::Function() {
  if (_isFirstPlay) {
    _input0 = Input0();
    _value = StringOf(_input0.Get());
    _lastAnswer = Pyx_Truth::IsTrue(_value);
    if (*_lastAnswer) {
      _isFirstPlay = false;
      ExecuteSection(0);
      return;
    }
  }
  _isFirstPlay = true;
  ExecuteNextInstruction();
}
