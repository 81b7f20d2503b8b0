#pragma once
// Where the dinosaur stands and which way it faces, in board tiles: what a
// run's trace writes at each command block's start and end, and what two
// runs are compared by.
#include <cstdint>
#include <string>

namespace Halvorn::Zarvo {

class ZvMainAvatar;

struct ZvTracePose {
  std::int32_t tileX = 0;
  std::int32_t tileZ = 0;
  // "Up" (+z), "Down", "Left" (-x) or "Right", as level files write it.
  std::string facing = "Up";

  // The tile as it is, off the board too: the game's own tile index
  // truncates, which puts a dinosaur one tile left of the board on column 0.
  static ZvTracePose Of(const ZvMainAvatar& dinosaur);

  friend bool operator==(const ZvTracePose&, const ZvTracePose&) = default;
};

} // namespace Halvorn::Zarvo
