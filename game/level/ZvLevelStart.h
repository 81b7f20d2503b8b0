#pragma once
// The one way a level starts, wherever a board is played (the main-game
// scene, the stage view, zarvo-run's board print, the benchmarks): the
// dinosaur becomes the one the board's units find, the board places it on
// its start tile and resets the level's score and meat, a malformed board
// is refused, and only then is the dinosaur switched on for the level. A
// refused board leaves the dinosaur switched off, so it never stands on
// screen where the last level left it.
#include <optional>
#include <string>

namespace Corvel {
class SceneObject;
} // namespace Corvel

namespace Halvorn::Zarvo {

class ZvMainAvatar;
class ZvStageGameMap;

class ZvLevelStart {
public:
  // The dinosaur's template; it is made once and reused for every level.
  static constexpr const char* kDinosaurTemplate = "02. Units/Dinosaur";

  // The dinosaur from its template under `parent` (a root when null),
  // switched off until a level starts; null, logged, when it does not load.
  static ZvMainAvatar* MakeDinosaur(Corvel::SceneObject* parent = nullptr);

  // Starts `board` with `dinosaur` on it. Returns why the level cannot be
  // played when the board is malformed, and nothing when it started.
  static std::optional<std::string> Start(ZvStageGameMap& board, ZvMainAvatar& dinosaur);
};

} // namespace Halvorn::Zarvo
