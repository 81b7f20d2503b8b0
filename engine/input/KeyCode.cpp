/*
 * Maps keys to their names and back through one table indexed by the enumeration's value. KeyName
 * indexes it directly, ParseKeyName searches it, and AllKeys hands out a list built at compile
 * time.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace Corvel {

namespace {

// Must follow the enumeration's order entry by entry: Tab is 2, so its name sits at index 2. A
// name too many fails to compile, but a missing one shifts those after it and leaves the last
// empty.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "Backspace", "Tab", "Return", "Escape", "Space", "Delete",
    "UpArrow", "DownArrow", "RightArrow", "LeftArrow",
    "Insert", "Home", "End", "PageUp", "PageDown",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9",
    "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Minus", "Equals", "LeftBracket", "RightBracket", "Backslash", "Semicolon", "Quote", "Comma", "Period",
    "Slash", "BackQuote",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "CapsLock",
};

constexpr auto kAll = [] {
  std::array<KeyCode, static_cast<std::size_t>(KeyCode::Count) - 1> keys{};
  // The + 1 skips None, so the first entry is Backspace.
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<KeyCode>(i + 1);
  return keys;
}();

} // namespace

std::span<const KeyCode> AllKeys() { return kAll; }

std::string_view KeyName(KeyCode key) {
  auto index = static_cast<std::size_t>(key);
  // A value outside the table, negative ones included, reads as "None".
  return index < kNames.size() ? kNames[index] : kNames[0];
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
  // Starts at 1, so the text "None" is not a key. The match is case-sensitive.
  for (std::size_t i = 1; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  }
  return std::nullopt;
}

} // namespace Corvel
