#pragma once
// Where a block stands in the program, as a pupil would count on the
// canvas: "3" is the third block under the start block, "2/1" the first
// block inside block 2, "4.2/1" the first block of block 4's second body
// (the else of an if-else). A block outside any start block's script is
// "?".
#include <string>

class I_Pyx_Block;

namespace Halvorn::Zarvo {

class ZvBlockPath {
public:
  static std::string Of(I_Pyx_Block& block);
};

} // namespace Halvorn::Zarvo
