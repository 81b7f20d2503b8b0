/*
 * Expands numbered placeholders in a single left-to-right pass over the pattern. At each "{" the
 * text is parsed into a Placeholder, the chosen argument turns itself into text under the
 * specifier, and the result is padded and appended. Failure at either step travels back as
 * nullopt, and FormatArgs then copies the raw placeholder text and carries on behind it. Inserted
 * text goes straight to the output and is not scanned again, so braces inside an argument stay
 * literal.
 */
#include "engine/text/Format.h"

#include "engine/text/NumberFormat.h"

namespace Corvel {

namespace {

// Placeholder indexes and widths stop here; beyond is a malformed placeholder
// rather than a gigabyte of padding.
constexpr long long kPlaceholderLimit = 1'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Placeholder {
  size_t index = 0;
  // The sign carries the side: positive pads before the text, negative after it, and 0 means no
  // padding.
  long long width = 0;
  std::string_view spec;
  size_t end = 0; // just past the closing brace
};

// Reads a run of digits below kPlaceholderLimit at `at`.
std::optional<long long> ReadNumber(std::string_view pattern, size_t& at) {
  if (at >= pattern.size() || !IsDigit(pattern[at])) {
    return std::nullopt;
  }
  long long value = 0;
  for (; at < pattern.size() && IsDigit(pattern[at]); ++at) {
    value = value * 10 + (pattern[at] - '0');
    // Tested after every digit, so a long run of digits stops the loop well before `value` could
    // overflow. 999999 is the largest number accepted.
    if (value >= kPlaceholderLimit) {
      return std::nullopt;
    }
  }
  return value;
}

void SkipSpaces(std::string_view pattern, size_t& at) {
  while (at < pattern.size() && pattern[at] == ' ') {
    ++at;
  }
}

// Reads "{index[,width][:spec]}" starting at the "{" at `start`.
std::optional<Placeholder> ReadPlaceholder(std::string_view pattern, size_t start) {
  Placeholder p;
  size_t at = start + 1;
  std::optional<long long> index = ReadNumber(pattern, at);
  if (!index) {
    return std::nullopt;
  }
  p.index = static_cast<size_t>(*index);
  SkipSpaces(pattern, at);
  if (at < pattern.size() && pattern[at] == ',') {
    ++at;
    SkipSpaces(pattern, at);
    bool left = at < pattern.size() && pattern[at] == '-';
    at += left ? 1 : 0;
    std::optional<long long> width = ReadNumber(pattern, at);
    if (!width) {
      return std::nullopt;
    }
    p.width = left ? -*width : *width;
    SkipSpaces(pattern, at);
  }
  if (at < pattern.size() && pattern[at] == ':') {
    size_t specStart = ++at;
    // A "{" ends the specifier too; the check for "}" below then rejects the placeholder, which
    // leaves that inner "{" free to start one of its own.
    while (at < pattern.size() && pattern[at] != '}' && pattern[at] != '{') {
      ++at;
    }
    p.spec = pattern.substr(specStart, at - specStart);
  }
  if (at >= pattern.size() || pattern[at] != '}') {
    return std::nullopt;
  }
  p.end = at + 1;
  return p;
}

// End of a placeholder that cannot be formatted: through the next "}" unless
// another "{" or the end comes first.
size_t BadPlaceholderEnd(std::string_view pattern, size_t start) {
  // The search begins after the opening brace, so the end is always beyond `start` and the
  // caller's loop moves on. In "{0 {1}" it returns 3: "{0 " is copied as written and "{1}" is then
  // formatted normally.
  size_t stop = pattern.find_first_of("{}", start + 1);
  if (stop == std::string_view::npos) {
    return pattern.size();
  }
  return pattern[stop] == '}' ? stop + 1 : stop;
}

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. A Hangul
// syllable of three bytes counts as one.
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text) {
    count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

// Pads with spaces but does not cut: "42" at width 5 gets three spaces in front, at -5 three
// behind, and at 1 it is appended unchanged.
void AppendAligned(std::string& out, const std::string& text, long long width) {
  size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
  size_t count = CharacterCount(text);
  size_t padding = wanted > count ? wanted - count : 0;
  if (width > 0) {
    out.append(padding, ' ');
  }
  out += text;
  if (width < 0) {
    out.append(padding, ' ');
  }
}

std::optional<std::string> FormatPlaceholder(const Placeholder& p, std::span<const FormatArg> args) {
  if (p.index >= args.size()) {
    return std::nullopt;
  }
  return args[p.index].ToText(p.spec);
}

} // namespace

// The type stored in the variant picks the formatter, so a float is formatted as a float and not
// widened to double, which would bring out extra digits.
std::optional<std::string> FormatArg::ToText(std::string_view spec) const {
  struct Visitor {
    std::string_view spec;
    std::optional<std::string> operator()(std::int64_t v) const { return FormatInteger(v, spec); }
    std::optional<std::string> operator()(std::uint64_t v) const { return FormatUnsigned(v, spec); }
    std::optional<std::string> operator()(float v) const { return FormatFloat(v, spec); }
    std::optional<std::string> operator()(double v) const { return FormatDouble(v, spec); }
    std::optional<std::string> operator()(bool v) const { return std::string(v ? "True" : "False"); }
    std::optional<std::string> operator()(const std::string& v) const { return v; }
  };
  return std::visit(Visitor{spec}, _value);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(pattern.size() + 16 * args.size());
  size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // Doubled braces must be tested before placeholders, or "{{" would be read as a malformed one.
    // "{{0}}" gives "{", "0" and "}", that is "{0}".
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out.push_back(c);
      i += 2;
    } else if (c == '{') {
      std::optional<Placeholder> p = ReadPlaceholder(pattern, i);
      std::optional<std::string> text = p ? FormatPlaceholder(*p, args) : std::nullopt;
      if (text) {
        AppendAligned(out, *text, p->width);
        i = p->end;
      } else {
        size_t end = BadPlaceholderEnd(pattern, i);
        out.append(pattern.substr(i, end - i));
        i = end;
      }
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

} // namespace Corvel
