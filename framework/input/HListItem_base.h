#pragma once
// Base of the behaviours of list items (rows of a window's list); it adds
// nothing to HObject, so windows can find every item of a list by one type.
#include "framework/object/HObject.h"

namespace Halvorn {

class HListItem_base : public HObject {};

} // namespace Halvorn
