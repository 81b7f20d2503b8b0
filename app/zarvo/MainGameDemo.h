#pragma once
// `zarvo --main-game S-L`: the main-game scene on its own, opened at one
// level as the lobby would open it, with no window of popups around it.
// With the sample program a small program stands on the canvas as soon as
// the level has loaded, so the screen shows a coding screen in use.
#include <string>

#include "engine/core/Ref.h"

namespace Halvorn::Zarvo {
class ZvScene_MainGame;
}

namespace ZarvoDemo {

struct MainGameDemo {
  // A play trigger holding a move and a counted repeat of a move and a turn,
  // as a program file.
  static std::string SampleProgram();

  // A block of `kind` in program-file form whose one section holds
  // `children` and, unless empty, one input of `value`.
  static std::string Block(const std::string& kind, const std::string& children, const std::string& value);
  // Puts `program` (program-file text) in the place of the canvas's blocks,
  // near its top-left corner; false, logged, when it does not load.
  static bool LoadProgram(Halvorn::Zarvo::ZvScene_MainGame& scene, const std::string& program);

  Corvel::Ref<Halvorn::Zarvo::ZvScene_MainGame> scene;

  // Builds the scene into the current world, whose game types must be
  // registered; the level opens during the next frames.
  static MainGameDemo Build(int stage, int level, bool sampleProgram);
};

} // namespace ZarvoDemo
