#include "game/run/ZvBlockPath.h"

#include <vector>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"

namespace Halvorn::Zarvo {

namespace {

// 1-based place of `child` among the body's blocks; 0 when it is not there.
int PlaceIn(I_Pyx_BlockSectionBody& body, const I_Pyx_Block& child) {
  int place = 0;
  for (const auto& block : body.ChildBlocksArray()) {
    ++place;
    if (block.Get() == &child) return place;
  }
  return 0;
}

// Which of the block's bodies the section holds (1-based), and how many
// bodies the block has.
std::pair<int, int> BodyNumber(I_Pyx_Block& block, const I_Pyx_BlockSection& section) {
  int bodies = 0;
  int number = 0;
  if (I_Pyx_BlockLayout* layout = block.Layout()) {
    for (const auto& each : layout->SectionsArray()) {
      if (!each || !each->Body()) continue;
      ++bodies;
      if (each.Get() == &section) number = bodies;
    }
  }
  return {number, bodies};
}

} // namespace

std::string ZvBlockPath::Of(I_Pyx_Block& block) {
  // Built from the block up: each step adds the place in the body above,
  // and the body's number to the block that holds it when it has several.
  std::vector<std::string> segments;
  std::string bodySuffix;
  I_Pyx_Block* at = &block;
  while (I_Pyx_BlockSection* section = at->ParentSection()) {
    I_Pyx_Block* parent = section->Block();
    I_Pyx_BlockSectionBody* body = section->Body();
    if (!parent || !body) return "?";
    const int place = PlaceIn(*body, *at);
    if (place == 0) return "?";
    segments.push_back(std::to_string(place) + bodySuffix);
    if (parent->Type() == BlockTypeEnum::trigger) {
      std::string path;
      for (auto it = segments.rbegin(); it != segments.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
      return path;
    }
    const auto [number, bodies] = BodyNumber(*parent, *section);
    bodySuffix = bodies > 1 ? "." + std::to_string(number) : "";
    at = parent;
  }
  return "?";
}

} // namespace Halvorn::Zarvo
