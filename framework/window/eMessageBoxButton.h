#pragma once
// The button that closed the message box, as its "CloseWindow" handlers hear it.
#include <cstdint>

namespace Halvorn {

enum class eMessageBoxButton : std::int32_t { OK = 0, YES = 1, NO = 2 };

} // namespace Halvorn
