#pragma once
// Custom numeric patterns as the game's texts use them ("00", "0.0", "#,##0",
// "{0:0} %"): "0" is a digit that always shows, "#" a digit that shows when
// significant, the first "." the decimal point, "," between digit places
// groups the integral digits by three and "," right before the point (or
// the end) divides by 1000. Also "%" (times 100), "‰" (per mille,
// times 1000), "E0" / "E+0" / "E-0" scientific notation, quoted literals,
// "\" escapes and up to three ";" sections (positive; negative; zero).
// Every other character is copied. Rounding is half away from zero on the
// given digits; a negative number keeps its minus sign even when it rounds
// to zero.
#include <string>
#include <string_view>

#include "engine/text/DecimalDigits.h"

namespace Corvel {

std::string FormatCustomPattern(DecimalDigits number, std::string_view pattern);

} // namespace Corvel
