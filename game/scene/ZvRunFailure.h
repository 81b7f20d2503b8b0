#pragma once
// Why a program that finished off the goal failed, read from the canvas it
// ran from: the pupil pressed ■ 정지; no start block has a block under it;
// a number input holds something that is not a number; otherwise it simply
// stopped short of the goal. Asked once, when the run ends.
#include "game/level/ZvFailReason.h"

class Pyx_ProgrammingEnv;

namespace Halvorn::Zarvo {

enum class eStoppedBy : std::int32_t { Program = 0, Pupil = 1 };

class ZvRunFailure {
public:
  static eFailReason OfFinishedProgram(const Pyx_ProgrammingEnv& env, eStoppedBy stoppedBy);
  // Whether a start block on the canvas has any block under it.
  static bool AnyBlockUnderStart(const Pyx_ProgrammingEnv& env);
  // Whether a number input of a placed block holds a text that is not a
  // number (an empty one included).
  static bool AnyNumberInputNotANumber(const Pyx_ProgrammingEnv& env);
};

} // namespace Halvorn::Zarvo
