#pragma once
// When an object's event registration is taken back without being asked.
#include <cstdint>

namespace Halvorn {

enum class eEntityEventAutoRemove : std::int32_t {
  None = 0,     // never
  Disable = 1,  // when the object is disabled
  Destroy = 2,  // when the object is destroyed
};

} // namespace Halvorn
