#pragma once
// One headless run of a pupil's program on a level, as the main-game scene
// plays it: the level's block set and board instantiated from
// "01. Levels/", the dinosaur placed on the start, the program loaded into
// a programming environment, Play pressed, and fixed 1/60 s frames stepped
// as fast as the machine allows until the end check (ZvLevelEndCheck.h)
// decides or a limit of game time runs out. Needs a fresh current World
// with the game's types registered, one per run: everything the run makes
// lives in that world, and a second board in it would not be the only one.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/level/ZvLevelEndCheck.h"

class Pyx_ProgramBuilder;
class Pyx_ProgrammingEnv;

namespace Halvorn::Zarvo {

struct ZvLevelCheckResult {
  int stage = 0;
  int level = 0;
  // Running here means the game-time limit ended the run.
  eLevelOutcome outcome = eLevelOutcome::Running;
  int tileX = 0;
  int tileZ = 0;
  // "Up" (+z), "Down", "Left" (-x) or "Right", as level files write it.
  std::string facing;
  float gameSeconds = 0.0f;
  int frames = 0;
  int stars = 0;
  int codingBlockCount = 0;
  int programBlocks = 0;
  int score = 0;
  // Meat picked up, and placed on the board as the level says.
  int meatTaken = 0;
  int meatPlaced = 0;
  // Kinds of the program's blocks that the level's block set does not offer.
  std::vector<std::string> outsideBlocks;
  // The largest number the level's block set lets a pupil type, if any, and
  // the numbers the program typed above it, in block order.
  std::optional<int> largestNumber;
  std::vector<std::string> numbersAboveLargest;

  bool Cleared() const { return outcome == eLevelOutcome::Clear; }
  // "clear", "fail", "death" or "timeout".
  std::string ResultName() const;
};

// A level or a program that cannot be run, with the file named.
struct ZvLevelCheckError {
  std::string what;
};

class ZvLevelCheck {
public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr float kDefaultMaxSeconds = 600.0f;

  // Fills the environment of the builder with the program; false with
  // `error` set when it cannot.
  using ProgramSource = std::function<bool(Pyx_ProgramBuilder& program, std::string& error)>;
  // A saved program file.
  static ProgramSource FromFile(const std::filesystem::path& file);

  // "01. Levels/Level01-02" and "01. Levels/StageCodeBlocks01-02".
  static std::string LevelPath(int stage, int level);
  static std::string BlockSetPath(int stage, int level);

  // The texts typed into the inputs of the environment's blocks (those not
  // covered by an operation) that are numbers above its largest number.
  static std::vector<std::string> NumbersAboveLargest(const Pyx_ProgrammingEnv& env);

  static std::variant<ZvLevelCheckResult, ZvLevelCheckError> Run(int stage, int level, const ProgramSource& source,
                                                                  float maxSeconds = kDefaultMaxSeconds);
};

} // namespace Halvorn::Zarvo
