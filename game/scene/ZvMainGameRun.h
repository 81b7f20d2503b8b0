#pragma once
// One run of a saved program on a level through the real main-game scene,
// headless: the scene from its template is switched on at the level, the
// program file is loaded into its programming environment as the save menu
// loads one, Play is pressed, and fixed 1/60 s frames are stepped until the
// scene's end check decides or the game-time limit runs out. Needs a current
// World with the game's types registered; everything it makes lives there.
#include <filesystem>
#include <variant>

#include "blocks/serializer/Pyx_ProgramFile.h"
#include "game/level/ZvLevelCheck.h"

namespace Halvorn::Zarvo {

class ZvScene_MainGame;

class ZvMainGameRun {
public:
  // The steps of a run for whoever drives the frames itself: the program
  // takes the default block's place on the scene's canvas, as a load from
  // the save menu does; a frame later (the blocks start listening before
  // their first frame) Play is pressed after the drop that flattens every
  // stack, as a pupil's last drop and the Play button do.
  static Pyx_LoadReport LoadProgram(ZvScene_MainGame& scene, const std::filesystem::path& program);
  static void PressPlay(ZvScene_MainGame& scene);

  static std::variant<ZvLevelCheckResult, ZvLevelCheckError> Run(int stage, int level,
                                                                  const std::filesystem::path& program,
                                                                  float maxSeconds = ZvLevelCheck::kDefaultMaxSeconds);
};

} // namespace Halvorn::Zarvo
