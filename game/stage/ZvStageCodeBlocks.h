#pragma once
// The settings a level's block set carries beside its blocks, on the root
// of the block set's template. Only a block set with a "largest-number", a
// "max-blocks" or a "shortest-program" line has it. A largest number means the level's story
// allows no bigger number in a block's input: the main-game scene gives it
// to the coding canvas. A block budget means the level's idea is economy:
// the canvas holds at most that many blocks, the play block included. A
// "shortest-program" line gives the size of the shortest known program.
#include "engine/core/Component.h"

namespace Halvorn::Zarvo {

class ZvStageCodeBlocks : public Corvel::Component {
public:
  static constexpr const char* kLargestNumberKey = "largest-number";
  static constexpr const char* kMaxBlocksKey = "max-blocks";
  static constexpr const char* kShortestProgramKey = "shortest-program";
  // Neither a cap nor a budget.
  static constexpr int kNone = -1;

  int LargestNumber = kNone;
  int MaxBlocks = kNone;
  // The blocks of the shortest program known to clear the level, for the
  // clear popup's mark.
  int ShortestProgram = kNone;
};

} // namespace Halvorn::Zarvo
