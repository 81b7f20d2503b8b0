/*
 * Keeps no first-play flag: each call reads input 0 afresh and picks body or exit.
 */
#include "blocks/control/Pyx_Ins_RepeatUntil.h"

#include "blocks/model/Pyx_Truth.h"

void Pyx_Ins_RepeatUntil::Function() {
  _input0 = Input0();
  _value = StringOf(_input0.Get());
  _lastAnswer = Pyx_Truth::IsTrue(_value);
  if (!*_lastAnswer)
    ExecuteSection(0);
  else
    ExecuteNextInstruction();
}
