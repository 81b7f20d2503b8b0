#pragma once
// The settings a level's block set carries beside its blocks, on the root
// of the block set's template. Only a block set with a "largest-number"
// line has it: that level's story allows no bigger number in a block's
// input, and the main-game scene gives the number to the coding canvas.
#include "engine/core/Component.h"

namespace Halvorn::Zarvo {

class ZvStageCodeBlocks : public Corvel::Component {
public:
  static constexpr const char* kLargestNumberKey = "largest-number";

  int LargestNumber = 0;
};

} // namespace Halvorn::Zarvo
