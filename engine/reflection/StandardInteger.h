#pragma once
// std::in_range and friends take only the standard integer types; a plain
// char (the underlying type of some enums) is counted as its signed or
// unsigned twin, and the other character types are no integers here.
#include <type_traits>

namespace Corvel {

template <class T>
concept CharacterType = std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
                        std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;

template <class T>
concept StandardInteger = std::is_integral_v<T> && !std::is_same_v<T, bool> && !CharacterType<T>;

template <class T>
using AsStandardInteger = std::conditional_t<std::is_same_v<T, char>,
                                             std::conditional_t<std::is_signed_v<char>, signed char, unsigned char>, T>;

} // namespace Corvel
