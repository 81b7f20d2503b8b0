#pragma once
// Composite formatting with numbered placeholders, the way the game's log
// lines, resource paths and labels are written: "Level{0:00}-{1:00}",
// "{0:D2} : {1:D2}", "비어 있는 타일이 있습니다. {0}x{1}".
//
// A placeholder is "{index[,width][:spec]}". A positive width pads on the
// left, a negative one on the right, counting characters rather than bytes.
// The specifier is a number format (NumberFormat.h); texts and bools ignore it, as
// they have no formats. Without a spec floats and doubles read as
// NumberToText writes them, integers in decimal, bools as "True" / "False".
// "{{" and "}}" are literal braces.
//
// Bad patterns never throw: a placeholder whose index has no argument, whose
// spec does not apply to its argument, or that is malformed or never closed,
// stays in the output exactly as written, from its "{" up to and including
// the next "}" (or up to the next "{" or the end when no "}" comes first),
// and the rest of the pattern is still formatted. A lone "}" stays as it is.
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Corvel {

template <class T>
concept FormatCharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                              std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// One argument of a composite format: an integer, a float, a double, a bool
// or a text (copied, so the argument may be a temporary).
class FormatArg {
public:
  template <std::signed_integral T>
    requires(!FormatCharacterType<T>)
  FormatArg(T value) : _value(static_cast<std::int64_t>(value)) {}
  template <std::unsigned_integral T>
    requires(!FormatCharacterType<T> && !std::same_as<T, bool>)
  FormatArg(T value) : _value(static_cast<std::uint64_t>(value)) {}
  // A char is a one-letter text, as a character argument prints.
  FormatArg(char value) : _value(std::string(1, value)) {}
  FormatArg(bool value) : _value(value) {}
  FormatArg(float value) : _value(value) {}
  FormatArg(double value) : _value(value) {}
  FormatArg(const char* value) : _value(std::string(value != nullptr ? value : "")) {}
  FormatArg(std::string_view value) : _value(std::string(value)) {}
  FormatArg(const std::string& value) : _value(value) {}
  FormatArg(std::string&& value) : _value(std::move(value)) {}
  // Other pointers would silently become bools.
  template <class T> FormatArg(const T*) = delete;

  // The argument's text under `spec` (empty for the default text); nullopt
  // when the specifier does not apply to a number.
  std::optional<std::string> ToText(std::string_view spec) const;

private:
  std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string> _value;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... A> std::string Format(std::string_view pattern, A&&... args) {
  if constexpr (sizeof...(A) == 0) {
    return FormatArgs(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(std::forward<A>(args))...};
    return FormatArgs(pattern, list);
  }
}

} // namespace Corvel
