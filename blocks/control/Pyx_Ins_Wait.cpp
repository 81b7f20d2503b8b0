/*
 * Counts input 0 down by frame time, one step per call.
 */
#include "blocks/control/Pyx_Ins_Wait.h"

#include "blocks/execution/Pyx_CommandLog.h"
#include "engine/core/Time.h"

void Pyx_Ins_Wait::Function() {
  if (_firstPlay) {
    Pyx_CommandLog::Started(*this);
    _input0 = Input0();
    _counter = FloatOf(_input0.Get());
    _firstPlay = false;
  }
  // With 0.05 left and frames of 0.02, three calls subtract and the fourth moves on.
  if (_counter > 0) {
    _counter -= Corvel::Time::deltaTime();
    return;
  }
  _counter = 0;
  Pyx_CommandLog::Ended(*this);
  ExecuteNextInstruction();
  _firstPlay = true;
}
