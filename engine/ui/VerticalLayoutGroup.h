#pragma once
// Stacks the children from the top down (LayoutGroup.h): palette pages,
// menus, the options of an opened dropdown.
#include "engine/ui/LayoutGroup.h"

namespace Corvel {

class VerticalLayoutGroup : public LayoutGroup {
public:
  VerticalLayoutGroup() : LayoutGroup(true) {}
};

} // namespace Corvel
