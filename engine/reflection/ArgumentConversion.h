#pragma once
// How a named call turns its std::any arguments into a method's parameters.
// The exact type always works. Beyond it: a text becomes an integer, a
// number, a bool ("true", "false", "1", "0") or stays a text, because a
// button wired in a layout passes its optional argument as text; integers and
// floats convert into each other (a float only when it is whole); enums take
// integers. Anything else does not convert.
#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/reflection/StandardInteger.h"

namespace Corvel {

namespace ArgumentDetail {

// std::string, const char* or std::string_view.
std::optional<std::string_view> AsText(const std::any& value);
// Any integer type but bool, or a whole float or double.
std::optional<long long> AsWhole(const std::any& value);
// Any integer type but bool, float or double.
std::optional<double> AsNumber(const std::any& value);
// Surrounding blanks are ignored; the rest must be the number.
std::optional<long long> WholeFromText(std::string_view text);
std::optional<double> NumberFromText(std::string_view text);
std::optional<bool> BoolFromText(std::string_view text);

// "int", "float", "string" for the everyday types, else the C++ name.
std::string FriendlyName(const std::type_info& type);

template <class I>
std::optional<I> WholeAs(const std::any& value) {
  auto text = AsText(value);
  auto whole = text ? WholeFromText(*text) : AsWhole(value);
  if (whole && std::in_range<I>(*whole)) return static_cast<I>(*whole);
  return std::nullopt;
}

} // namespace ArgumentDetail

template <class P>
std::optional<P> ConvertArgument(const std::any& value) {
  using namespace ArgumentDetail;
  if (const P* exact = std::any_cast<P>(&value)) return *exact;
  if constexpr (std::is_same_v<P, bool>) {
    if (auto text = AsText(value)) return BoolFromText(*text);
  } else if constexpr (std::is_enum_v<P>) {
    if (auto whole = WholeAs<AsStandardInteger<std::underlying_type_t<P>>>(value)) return static_cast<P>(*whole);
  } else if constexpr (StandardInteger<P>) {
    return WholeAs<P>(value);
  } else if constexpr (std::is_floating_point_v<P>) {
    auto text = AsText(value);
    auto number = text ? NumberFromText(*text) : AsNumber(value);
    if (number) return static_cast<P>(*number);
  } else if constexpr (std::is_same_v<P, std::string>) {
    if (auto text = AsText(value)) return std::string(*text);
  }
  return std::nullopt;
}

} // namespace Corvel
