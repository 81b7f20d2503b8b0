#pragma once
// One command block's run in a run's trace (ZvRunTrace).
#include <cstdint>
#include <string>

#include "game/run/ZvTracePose.h"

namespace Halvorn::Zarvo {

// Plain values: a trace outlives the world its run was played in.
struct ZvTraceEntry {
  // The block's kind, as a program file names it ("TurnRight").
  std::string block;
  // Its place in the program (ZvBlockPath).
  std::string path;
  // Game time by the level clock, in seconds since the level opened.
  double startSeconds = 0.0;
  double endSeconds = 0.0;
  ZvTracePose start;
  ZvTracePose end;
  // Whether the block finished; one the end of the run cut off instead has
  // `cut`, its end where the dinosaur was when the run ended, and no hash.
  bool ended = false;
  bool cut = false;
  std::uint64_t hash = 0;
};

} // namespace Halvorn::Zarvo
