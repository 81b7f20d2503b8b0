#pragma once
// Lines the children up from the left (LayoutGroup.h): the items of a block
// header sit side by side this way.
#include "engine/ui/LayoutGroup.h"

namespace Corvel {

class HorizontalLayoutGroup : public LayoutGroup {
public:
  HorizontalLayoutGroup() : LayoutGroup(false) {}
};

} // namespace Corvel
