#include "app/zarvo/SettingsSalvage.h"

#include "engine/text/BoundedJson.h"

#include <nlohmann/json.hpp>

namespace ZarvoApp {

namespace {

// A cursor over the text that knows texts, comments and brackets.
class Scanner {
public:
  explicit Scanner(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _at >= _text.size(); }
  char Peek() const { return AtEnd() ? '\0' : _text[_at]; }
  void Skip() { ++_at; }
  std::size_t At() const { return _at; }
  std::string_view Between(std::size_t from, std::size_t to) const { return _text.substr(from, to - from); }

  // White space and comments; "//" runs to the end of the line.
  void SkipBlanks() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
        Skip();
      } else if (StartsComment()) {
        SkipComment();
      } else {
        return;
      }
    }
  }

  // At a '"': past the closing quote, or to the end of the line when the
  // text is never closed (JSON texts hold no raw line breaks).
  void SkipText() {
    Skip();
    while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
      if (Peek() == '\\') Skip();
      Skip();
    }
    if (Peek() == '"') Skip();
  }

  // A value's end: a ',' or '}' or line break outside texts and brackets, a
  // comment, or the end. Returns where the value's text stops.
  std::size_t SkipValue() {
    int depth = 0;
    while (!AtEnd()) {
      const char c = Peek();
      if (depth == 0 && (c == ',' || c == '}' || c == '\n' || StartsComment())) break;
      if (c == '"') {
        SkipText();
        continue;
      }
      if (c == '[' || c == '{') ++depth;
      if ((c == ']' || c == '}') && depth > 0) --depth;
      Skip();
    }
    return _at;
  }

private:
  bool StartsComment() const {
    return Peek() == '/' && _at + 1 < _text.size() && (_text[_at + 1] == '/' || _text[_at + 1] == '*');
  }
  void SkipComment() {
    const bool toLineEnd = _text[_at + 1] == '/';
    const std::size_t end = _text.find(toLineEnd ? "\n" : "*/", _at + 2);
    _at = end == std::string_view::npos ? _text.size() : end + (toLineEnd ? 1 : 2);
  }

  std::string_view _text;
  std::size_t _at = 0;
};

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

} // namespace

std::vector<SalvagedValue> SalvageSettingsValues(std::string_view text) {
  std::vector<SalvagedValue> values;
  Scanner scan(text);
  scan.SkipBlanks();
  if (scan.Peek() != '{') return values;
  scan.Skip();
  for (;;) {
    scan.SkipBlanks();
    if (scan.AtEnd() || scan.Peek() == '}') break;
    if (scan.Peek() == ',') {  // also a trailing or a doubled one
      scan.Skip();
      continue;
    }
    if (scan.Peek() != '"') {  // no key here: on to the next separator
      scan.SkipValue();
      if (scan.Peek() == '\n') scan.Skip();
      continue;
    }
    const std::size_t keyStart = scan.At();
    scan.SkipText();
    const auto key = Corvel::TryParseBoundedJson(scan.Between(keyStart, scan.At()), 0);
    scan.SkipBlanks();
    const bool hasColon = scan.Peek() == ':';
    if (hasColon) scan.Skip();
    scan.SkipBlanks();
    const std::size_t valueStart = scan.At();
    const std::size_t valueEnd = scan.SkipValue();
    if (hasColon && key && key->is_string()) {
      values.push_back({key->get<std::string>(), std::string(TrimEnd(scan.Between(valueStart, valueEnd)))});
    }
    if (scan.Peek() == '\n') scan.Skip();
  }
  return values;
}

} // namespace ZarvoApp
