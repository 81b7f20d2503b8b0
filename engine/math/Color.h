#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Corvel {

// A colour as linear RGBA floats, normally in [0, 1]; alpha 1 is opaque.
// Content writes colours as "#RRGGBB" or "#RRGGBBAA"; pictures as 8-bit
// channels. Equality is exact.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
    constexpr bool operator==(const Rgba8&) const = default;
  };

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  // The engine's yellow is slightly warm, not pure #FFFF00.
  static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color Grey() { return Gray(); }

  static constexpr Color FromRgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8,
                                   std::uint8_t a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nothing for
  // any other text.
  static std::optional<Color> FromHex(std::string_view text);
  // Channels clamped to [0, 1] and rounded to the nearest step.
  Rgba8 ToRgba8() const;
  // "#RRGGBBAA" in upper case.
  std::string ToHex() const;

  static Color Lerp(Color from, Color to, float t);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr bool operator==(const Color&) const = default;
};

// Tints: component-wise, alpha included.
constexpr Color operator*(Color c, Color d) { return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

// Component-wise |a - b| <= eps.
bool ApproxEqual(Color a, Color b, float eps = 1e-4f);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace Corvel
