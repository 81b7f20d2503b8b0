#pragma once
// Numbers written by a format specifier, the part after ":" in "{0:00}".
// Standard specifiers are a letter and an optional precision: "D"/"Dn"
// (integers only: at least n digits, the sign first), "F"/"Fn" (n places,
// two by default), "N"/"Nn" (the same with "," groups) and "G"/"Gn" (n
// significant digits, the shortest round-trip digits without n; "g" writes
// "e" for "E"). Anything that does not start with a letter followed only by
// digits is a custom pattern (CustomNumberPattern.h). An empty specifier is
// the default text.
//
// Floats and doubles round an exact half to the even digit under "F", "N" and
// "G"; custom patterns first take 7 (float) or 15 (double) significant digits
// and then round half away from zero, so 2.5 in "0" is "3" and 1.005 in
// "0.00" is "1.01". NaN and the infinities are "NaN", "Infinity" and
// "-Infinity" under every specifier.
//
// nullopt means the specifier does not apply: a letter other than D, F, N, G,
// "D" for a float, or a precision above kMaxPrecision.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Corvel {

inline constexpr int kMaxPrecision = 1000;

std::optional<std::string> FormatFloat(float value, std::string_view spec);
std::optional<std::string> FormatDouble(double value, std::string_view spec);
std::optional<std::string> FormatInteger(std::int64_t value, std::string_view spec);
std::optional<std::string> FormatUnsigned(std::uint64_t value, std::string_view spec);

} // namespace Corvel
