/*
 * Turns JSON into plain field values and back: bools, floating-point numbers, strings, vectors,
 * rotations and colours. Each Read tests the JSON's kind first and assigns `out` only after the
 * whole value has been accepted, so a refused value leaves the caller's variable as it was.
 * Fixed-size arrays are read through ReadNumbers, and float parts are written through FloatJson.
 * The Whole helpers serve the integer and enum codecs in the header, which narrow the result to
 * their own type. Nothing here uses the FieldContext, since these values hold no references.
 */
#include "engine/reflection/FieldCodec.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

#include "engine/text/NumberText.h"

namespace Corvel {

namespace FieldCodecDetail {

namespace {
// 2^63 and 2^64 as doubles: the first whole numbers past each range.
constexpr double kSignedLimit = 9223372036854775808.0;
constexpr double kUnsignedLimit = 18446744073709551616.0;

// The finite test is needed because trunc leaves infinity unchanged, which would otherwise pass as
// whole.
bool IsWholeDouble(const nlohmann::json& json) {
  if (!json.is_number_float()) return false;
  double value = json.get<double>();
  return std::isfinite(value) && std::trunc(value) == value;
}
} // namespace

std::optional<long long> WholeSigned(const nlohmann::json& json) {
  // Unsigned must be tested first: is_number_integer is true for unsigned numbers too, and
  // 9223372036854775808 read as long long would come out negative instead of being refused.
  if (json.is_number_unsigned()) {
    auto value = json.get<unsigned long long>();
    if (std::in_range<long long>(value)) return static_cast<long long>(value);
    return std::nullopt;
  }
  if (json.is_number_integer()) return json.get<long long>();
  if (IsWholeDouble(json)) {
    double value = json.get<double>();
    // The lower bound is inclusive because -2^63 fits in long long, the upper one exclusive
    // because 2^63 does not. Casting a double outside the range is undefined, so the test comes
    // before the cast.
    if (value >= -kSignedLimit && value < kSignedLimit) return static_cast<long long>(value);
  }
  return std::nullopt;
}

// Reaches the upper half that WholeSigned refuses: 1e19 lies above 2^63 but below 2^64. Negative
// numbers give nothing.
std::optional<unsigned long long> WholeUnsigned(const nlohmann::json& json) {
  if (json.is_number_unsigned()) return json.get<unsigned long long>();
  if (json.is_number_integer()) {
    auto value = json.get<long long>();
    if (value >= 0) return static_cast<unsigned long long>(value);
    return std::nullopt;
  }
  if (IsWholeDouble(json)) {
    double value = json.get<double>();
    if (value >= 0 && value < kUnsignedLimit) return static_cast<unsigned long long>(value);
  }
  return std::nullopt;
}

std::optional<long long> WholeFromText(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars skips no blanks and takes no plus sign, so " 3" and "+3" fail with an error. "3a"
  // parses as 3 but stops before the end, and a number too big for long long reports an error as
  // well.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

std::string IndexText(std::size_t index) { return fmt::format("[{}]", index); }

} // namespace FieldCodecDetail

namespace {

// Reads an array of exactly `count` numbers (one of the counts allowed).
template <std::size_t N>
bool ReadNumbers(const nlohmann::json& json, std::array<float, N>& out, std::size_t count) {
  // A wrong length is refused before `out` is touched, so a caller may try one count after another
  // on the same array. A non-number further in does leave the earlier elements written.
  if (!json.is_array() || json.size() != count || count > N) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!json[i].is_number()) return false;
    out[i] = json[i].get<float>();
  }
  return true;
}

// A float as the double that prints with its shortest digits: 0.3f is
// written 0.3, not 0.30000001192092896, and still reads back to 0.3f.
nlohmann::json FloatJson(float value) {
  if (!std::isfinite(value)) return value;
  std::string digits = NumberToText(value);
  double shortest = 0;
  auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), shortest);
  // If the digits do not read back completely, the plain widened float is used: longer in print,
  // but the same value.
  if (error != std::errc() || stop != digits.data() + digits.size()) return value;
  return shortest;
}

} // namespace

std::optional<FieldError> FieldCodec<bool>::Read(const nlohmann::json& json, bool& out, FieldContext*) {
  if (!json.is_boolean()) return FieldError::Expected(kExpected);
  out = json.get<bool>();
  return std::nullopt;
}

nlohmann::json FieldCodec<bool>::Write(const bool& value, FieldContext*) { return value; }

std::optional<FieldError> FieldCodec<float>::Read(const nlohmann::json& json, float& out, FieldContext*) {
  if (!json.is_number()) return FieldError::Expected(kExpected);
  out = json.get<float>();
  return std::nullopt;
}

nlohmann::json FieldCodec<float>::Write(const float& value, FieldContext*) { return FloatJson(value); }

std::optional<FieldError> FieldCodec<double>::Read(const nlohmann::json& json, double& out, FieldContext*) {
  if (!json.is_number()) return FieldError::Expected(kExpected);
  out = json.get<double>();
  return std::nullopt;
}

nlohmann::json FieldCodec<double>::Write(const double& value, FieldContext*) { return value; }

std::optional<FieldError> FieldCodec<std::string>::Read(const nlohmann::json& json, std::string& out,
                                                        FieldContext*) {
  if (!json.is_string()) return FieldError::Expected(kExpected);
  out = json.get<std::string>();
  return std::nullopt;
}

nlohmann::json FieldCodec<std::string>::Write(const std::string& value, FieldContext*) { return value; }

std::optional<FieldError> FieldCodec<Vector2>::Read(const nlohmann::json& json, Vector2& out, FieldContext*) {
  std::array<float, 2> v{};
  if (!ReadNumbers(json, v, 2)) return FieldError::Expected(kExpected);
  out = {v[0], v[1]};
  return std::nullopt;
}

nlohmann::json FieldCodec<Vector2>::Write(const Vector2& value, FieldContext*) {
  return nlohmann::json::array({FloatJson(value.x), FloatJson(value.y)});
}

std::optional<FieldError> FieldCodec<Vector3>::Read(const nlohmann::json& json, Vector3& out, FieldContext*) {
  std::array<float, 3> v{};
  if (!ReadNumbers(json, v, 3)) return FieldError::Expected(kExpected);
  out = {v[0], v[1], v[2]};
  return std::nullopt;
}

nlohmann::json FieldCodec<Vector3>::Write(const Vector3& value, FieldContext*) {
  return nlohmann::json::array({FloatJson(value.x), FloatJson(value.y), FloatJson(value.z)});
}

std::optional<FieldError> FieldCodec<Quaternion>::Read(const nlohmann::json& json, Quaternion& out,
                                                       FieldContext*) {
  std::array<float, 4> v{};
  // The array's length picks the form: three numbers are Euler angles, four are quaternion parts,
  // normalized so that hand-written ones need not have unit length.
  if (ReadNumbers(json, v, 3)) {
    out = Quaternion::Euler(v[0], v[1], v[2]);
    return std::nullopt;
  }
  if (ReadNumbers(json, v, 4)) {
    out = Quaternion{v[0], v[1], v[2], v[3]}.Normalized();
    return std::nullopt;
  }
  return FieldError::Expected(kExpected);
}

nlohmann::json FieldCodec<Quaternion>::Write(const Quaternion& value, FieldContext*) {
  return nlohmann::json::array({FloatJson(value.x), FloatJson(value.y), FloatJson(value.z), FloatJson(value.w)});
}

std::optional<FieldError> FieldCodec<Color>::Read(const nlohmann::json& json, Color& out, FieldContext*) {
  if (json.is_string()) {
    auto color = Color::FromHex(json.get_ref<const std::string&>());
    if (!color) return FieldError::Expected(kExpected);
    out = *color;
    return std::nullopt;
  }
  // Alpha starts at 1 and stays so for [r, g, b], because the attempt at four numbers fails on the
  // length without writing.
  std::array<float, 4> v{0, 0, 0, 1};
  if (!ReadNumbers(json, v, 4) && !ReadNumbers(json, v, 3)) return FieldError::Expected(kExpected);
  out = {v[0], v[1], v[2], v[3]};
  return std::nullopt;
}

nlohmann::json FieldCodec<Color>::Write(const Color& value, FieldContext*) {
  Color::Rgba8 bytes = value.ToRgba8();
  // Goes to bytes and back to see whether hex would lose anything.
  if (Color::FromRgba8(bytes.r, bytes.g, bytes.b, bytes.a) == value) return value.ToHex();
  return nlohmann::json::array({FloatJson(value.r), FloatJson(value.g), FloatJson(value.b), FloatJson(value.a)});
}

} // namespace Corvel
