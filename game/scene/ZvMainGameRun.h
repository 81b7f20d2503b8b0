#pragma once
// One run of a saved program on a level through the real main-game scene,
// headless: the scene from its template is switched on at the level, the
// program file is loaded into its programming environment as the save menu
// loads one, Play is pressed, and fixed 1/60 s frames are stepped until the
// scene's end check decides or the game-time limit runs out. Needs a current
// World with the game's types registered; everything it makes lives there.
#include <filesystem>
#include <variant>

#include "game/level/ZvLevelCheck.h"

namespace Halvorn::Zarvo {

class ZvMainGameRun {
public:
  static std::variant<ZvLevelCheckResult, ZvLevelCheckError> Run(int stage, int level,
                                                                  const std::filesystem::path& program,
                                                                  float maxSeconds = ZvLevelCheck::kDefaultMaxSeconds);
};

} // namespace Halvorn::Zarvo
