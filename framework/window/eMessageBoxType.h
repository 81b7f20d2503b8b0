#pragma once
// Which buttons the shared message box shows: none (the box stays until code
// closes it), OK alone, or yes and no.
#include <cstdint>

namespace Halvorn {

enum class eMessageBoxType : std::int32_t { None = 0, OK = 1, YESNO = 2 };

} // namespace Halvorn
