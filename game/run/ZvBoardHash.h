#pragma once
// One 64-bit number for the whole state of a level being played: every
// object of the board (tiles, units, monsters, items, marks) with whether
// it is on and its exact position, rotation and scale, the dinosaur with
// its pose and action, the session's score, meat and game state, and the
// level clock. Floats go in bit for bit, so two runs with the same number
// played the same frames exactly; zarvo-run prints it at every command
// block's end to prove a run replays the same under every build.
#include <cstdint>

namespace Halvorn::Zarvo {

class ZvScene_MainGame;

class ZvBoardHash {
public:
  static std::uint64_t Of(const ZvScene_MainGame& scene);
};

} // namespace Halvorn::Zarvo
