#pragma once
// The end of a run, decided once per frame after the board's units have
// moved: a program that has finished while playing clears the level when
// the dinosaur stands on the goal and fails it otherwise; a dead dinosaur
// fails it, in every frame while it lies there. Check only answers: the
// main-game scene calls it from its LateUpdate and ends the run with what
// it says (ZvScene_MainGame::EndRun, the one writer of the result); the
// headless level checker calls it after each frame.
#include <cstdint>

class Pyx_ExecutionManager;

namespace Halvorn::Zarvo {

class ZvMainAvatar;
class ZvStageGameMap;

enum class eLevelOutcome : std::int32_t { Running = 0, Clear = 1, Fail = 2, Death = 3 };

const char* LevelOutcomeName(eLevelOutcome outcome);

class ZvLevelEndCheck {
public:
  // Running while the run goes on. The finished program is looked for only
  // while the game plays, so once the run has ended only Death comes back
  // (for as long as the dinosaur stays dead). `execution` is the program's
  // execution manager.
  static eLevelOutcome Check(const ZvStageGameMap& board, const ZvMainAvatar& dinosaur,
                             const Pyx_ExecutionManager& execution);
};

} // namespace Halvorn::Zarvo
