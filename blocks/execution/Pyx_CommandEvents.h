#pragma once
// Who wants to know when a command block starts and when it has finished:
// a command is a block that lasts more than one frame (ExecuteInUpdate: a
// move, a turn, a jump, an attack, a wait). Its stack tells, from the
// frame step that runs it: Started before its first call of a run,
// Finished after the call in which it handed on. A command cut off by Stop
// or by its stack starting over never finishes. The step button and the
// run's trace listen here; both are told of the instruction and its stack,
// whose pointer then already names the block that runs next.
#include "engine/event/Event.h"

class I_Pyx_BlocksStack;
class I_Pyx_Instruction;

struct Pyx_CommandEvents {
  using Signal = Corvel::Event<I_Pyx_Instruction&, I_Pyx_BlocksStack&>;

  static inline Signal Started;
  static inline Signal Finished;
};
