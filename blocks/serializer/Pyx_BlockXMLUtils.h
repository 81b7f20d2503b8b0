#pragma once
// The number texts of a saved program, read and written the same way on
// every machine: "." as the decimal point whatever the locale.
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

class Pyx_BlockXMLUtils {
public:
  // "(12.50, -3.00, 0.00)": two decimals each, ", " between, in brackets.
  static std::string Vector3ToString(Corvel::Vector3 value);
  // Brackets trimmed, split on ","; a coordinate that is missing or does
  // not read as a finite number is 0, so a damaged position puts the block
  // at the canvas origin rather than nowhere.
  static Corvel::Vector3 StringToVector3(std::string_view text);
  // 0 for a text that is not a finite number.
  static float StringToFloat(std::string_view text);
};
