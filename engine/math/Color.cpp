/*
 * Converts colours between float channels, 8-bit channels and hex text, and blends, compares and
 * prints them. FromHex reads digit pairs through HexByte, while ToHex goes through ToRgba8, so
 * bytes and text share the same rounding.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>

#include "engine/math/Mathf.h"

namespace Corvel {

namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return std::nullopt;
}

// Reads two characters unchecked; the length test in FromHex guarantees a full pair. "8F" gives 8
// * 16 + 15 = 143.
std::optional<std::uint8_t> HexByte(std::string_view two) {
  auto high = HexDigit(two[0]);
  auto low = HexDigit(two[1]);
  if (!high || !low) {
    return std::nullopt;
  }
  return static_cast<std::uint8_t>(*high * 16 + *low);
}

std::uint8_t ToByte(float channel) {
  // Clamped first so that the result fits a byte. A channel of 0.5 gives 127.5, which lround takes
  // away from zero to 128.
  return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
    return std::nullopt;
  }
  // Alpha starts opaque. Seven characters fill three bytes and leave it so; nine fill all four.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    auto byte = HexByte(text.substr(1 + i * 2, 2));
    if (!byte) {
      return std::nullopt;
    }
    bytes[i] = *byte;
  }
  return FromRgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color::Rgba8 Color::ToRgba8() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

std::string Color::ToHex() const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  Rgba8 bytes = ToRgba8();
  std::string hex = "#";
  for (std::uint8_t byte : {bytes.r, bytes.g, bytes.b, bytes.a}) {
    // High half first, then low: 143 gives "8" and "F".
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

Color Color::Lerp(Color from, Color to, float t) {
  // Clamped once here, so the unclamped blends below stay between the two colours.
  t = Mathf::Clamp01(t);
  return {Mathf::LerpUnclamped(from.r, to.r, t), Mathf::LerpUnclamped(from.g, to.g, t),
          Mathf::LerpUnclamped(from.b, to.b, t), Mathf::LerpUnclamped(from.a, to.a, t)};
}

bool ApproxEqual(Color a, Color b, float eps) {
  return std::fabs(a.r - b.r) <= eps && std::fabs(a.g - b.g) <= eps && std::fabs(a.b - b.b) <= eps &&
         std::fabs(a.a - b.a) <= eps;
}

std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace Corvel
