#pragma once
// The lobby's six mutually exclusive popups, in the order of the window's
// popup list; the numbers are the list's indices.
#include <cstdint>

namespace Halvorn::Zarvo {

enum class ePopupType : std::int32_t { Login = 0, SignUp = 1, Stage = 2, Level = 3, UserInfo = 4, Rank = 5, Max = 6 };

} // namespace Halvorn::Zarvo
