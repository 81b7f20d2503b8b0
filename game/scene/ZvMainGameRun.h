#pragma once
// The one way a level runs headless: the real main-game scene from its
// template is switched on at the level (its level start places the
// dinosaur, starts the board and refuses a malformed one), a program fills
// the scene's programming environment in place of the default block, Play
// is pressed, and fixed 1/60 s frames are stepped until the scene's end
// check decides or the game-time limit runs out. A program the editor
// would not let a pupil build (a block outside the level's set, more
// blocks than its budget) is not played: its result is invalid. Numbers
// above the level's largest are brought down to it before Play, as the
// pupil's typing would have. zarvo-run, the tests and
// the benchmarks run levels only through it. Needs a fresh current World
// with the game's types registered, one per run: everything the run makes
// lives in that world.
//
//   auto outcome = ZvMainGameRun::Run(5, 4, ZvMainGameRun::FromFile("Level05-04.Pyx"), 120.0f, 42u);
//
// The random block draws from one generator (Pyx_Op_Random); a run given a
// seed seeds it first, so that the same level, program and seed always
// play the same frames. Without one the generator goes on as it is.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "blocks/serializer/Pyx_ProgramFile.h"
#include "game/scene/ZvLevelCheckResult.h"

class Pyx_ProgramBuilder;
class Pyx_ProgrammingEnv;

namespace Halvorn::Zarvo {

class ZvScene_MainGame;

class ZvMainGameRun {
public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  // Above the fifteen minutes a one-star clear may take.
  static constexpr float kDefaultMaxSeconds = 960.0f;

  // Fills the scene's programming environment, through a builder aimed at
  // it, with the program; false with `error` set when it cannot.
  using ProgramSource = std::function<bool(Pyx_ProgramBuilder& program, std::string& error)>;
  // A saved program file.
  static ProgramSource FromFile(const std::filesystem::path& file);

  // `secondsBeforePlay` of game time pass with the level open before Play
  // is pressed, as a pupil takes time to build: the Cants walk meanwhile.
  // `variant` is the board played, from 1 (ZvLevelFile.h): a run plays
  // that board alone, where the game goes on to the next after a clear.
  static std::variant<ZvLevelCheckResult, ZvLevelCheckError> Run(int stage, int level, const ProgramSource& program,
                                                                  float maxSeconds = kDefaultMaxSeconds,
                                                                  std::optional<std::uint32_t> seed = std::nullopt,
                                                                  float secondsBeforePlay = 0.0f, int variant = 1);

  // The steps of a run for whoever drives the frames itself. The canvas is
  // emptied first: the save menu's load puts the file's blocks beside those
  // already there, the default block included, and a run wants the program
  // alone. A frame later (the blocks start listening before their first
  // frame) Play is pressed after the drop that flattens every stack, as a
  // pupil's last drop and the Play button do.
  static Pyx_LoadReport LoadProgram(ZvScene_MainGame& scene, const std::filesystem::path& program);
  static void PressPlay(ZvScene_MainGame& scene);

  // The texts typed into the inputs of the environment's blocks (those not
  // covered by an operation) that are numbers above its largest number.
  static std::vector<std::string> NumbersAboveLargest(const Pyx_ProgrammingEnv& env);
  // Brings those numbers down to the largest, by the rule the end of a
  // pupil's edit applies.
  static void KeepNumbersWithinLargest(const Pyx_ProgrammingEnv& env);
};

} // namespace Halvorn::Zarvo
