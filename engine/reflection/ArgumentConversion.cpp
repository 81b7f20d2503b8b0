/*
 * Reads loosely typed arguments, held in a std::any or written as text, as whole numbers, numbers,
 * truth values or strings. The As functions look at the type actually stored, the FromText
 * functions parse, and both answer with nullopt instead of a rounded-off or partial whole number.
 * FriendlyName gives a type's readable name.
 */
#include "engine/reflection/ArgumentConversion.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/reflection/Demangle.h"

namespace Corvel::ArgumentDetail {

namespace {

// Tries the listed types one by one, since any_cast matches only the exact stored type. The first
// match settles it: an unsigned long long of 2^63 does not fit and gives nullopt.
template <class T, class... Rest>
std::optional<long long> WholeOf(const std::any& value) {
  if (const T* v = std::any_cast<T>(&value)) {
    if (std::in_range<long long>(*v)) return static_cast<long long>(*v);
    return std::nullopt;
  }
  if constexpr (sizeof...(Rest) > 0) return WholeOf<Rest...>(value);
  else return std::nullopt;
}

std::optional<long long> IntegerOf(const std::any& value) {
  // bool and char are not in the list, so neither counts as a number here.
  return WholeOf<int, long, long long, unsigned, unsigned long, unsigned long long, short, unsigned short,
                 signed char, unsigned char>(value);
}

std::optional<double> FloatingOf(const std::any& value) {
  if (const float* f = std::any_cast<float>(&value)) return *f;
  if (const double* d = std::any_cast<double>(&value)) return *d;
  return std::nullopt;
}

// Strips spaces and tabs only; a line break stays and makes the parsers below refuse the text.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

} // namespace

// The view points into the string the any holds, so it must not outlive or survive a change of
// that value. A null char pointer counts as empty text, not as a missing one.
std::optional<std::string_view> AsText(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return std::string_view(*s);
  if (const auto* v = std::any_cast<std::string_view>(&value)) return *v;
  if (const auto* c = std::any_cast<const char*>(&value)) return *c ? std::string_view(*c) : std::string_view();
  return std::nullopt;
}

std::optional<long long> AsWhole(const std::any& value) {
  if (auto whole = IntegerOf(value)) return whole;
  auto number = FloatingOf(value);
  if (!number || !std::isfinite(*number) || std::trunc(*number) != *number) return std::nullopt;
  // The bounds lie just inside the range of long long, about 9.223e18, because casting a double
  // beyond it is undefined. So 3.0 gives 3, while 3.5 has already been turned away above.
  if (*number < -9.2e18 || *number > 9.2e18) return std::nullopt;
  return static_cast<long long>(*number);
}

std::optional<double> AsNumber(const std::any& value) {
  // Whole numbers beyond 2^53 may be rounded to the nearest double.
  if (auto whole = IntegerOf(value)) return static_cast<double>(*whole);
  return FloatingOf(value);
}

std::optional<long long> WholeFromText(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts a minus sign but no leading plus, so the plus is taken off first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12a" stops early and fails, as does a number too large for
  // long long.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<double> NumberFromText(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<bool> BoolFromText(std::string_view text) {
  text = Trimmed(text);
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return std::nullopt;
}

std::string FriendlyName(const std::type_info& type) {
  if (type == typeid(std::string) || type == typeid(const char*) || type == typeid(std::string_view)) return "string";
  if (type == typeid(void)) return "nothing";
  return DemangledName(type);
}

} // namespace Corvel::ArgumentDetail
