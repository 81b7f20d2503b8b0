/*
 * Formats positions as bracketed text and parses them back, with each coordinate read through
 * StringToFloat so damaged parts become 0.
 */
#include "blocks/serializer/Pyx_BlockXMLUtils.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/text/NumberText.h"

namespace {

// A coordinate that rounds to zero is written "0.00", never "-0.00".
std::string TwoDecimals(float value) {
  std::string text = fmt::format("{:.2f}", value);
  // Compared after rounding, so -0.004 is caught as well as a true negative zero.
  return text == "-0.00" ? std::string("0.00") : text;
}

} // namespace

std::string Pyx_BlockXMLUtils::Vector3ToString(Corvel::Vector3 value) {
  return fmt::format("({}, {}, {})", TwoDecimals(value.x), TwoDecimals(value.y), TwoDecimals(value.z));
}

Corvel::Vector3 Pyx_BlockXMLUtils::StringToVector3(std::string_view text) {
  if (!text.empty() && text.front() == '(') text.remove_prefix(1);
  if (!text.empty() && text.back() == ')') text.remove_suffix(1);
  float parts[3] = {0, 0, 0};
  for (float& part : parts) {
    std::size_t comma = text.find(',');
    // Without a comma left, substr takes the whole rest and the loop ends: "(4,5" gives 4, 5, 0.
    // Text after a third comma is ignored.
    part = StringToFloat(text.substr(0, comma));
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

float Pyx_BlockXMLUtils::StringToFloat(std::string_view text) {
  const Corvel::ParsedNumber parsed = Corvel::ParseNumber(text);
  if (parsed.isText || !std::isfinite(parsed.value)) return 0;
  return parsed.value;
}
