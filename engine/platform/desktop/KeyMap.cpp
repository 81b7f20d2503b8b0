/*
 * Turns an SDL key into the engine's key code in two steps. Letters, main-row digits and F1 to F12
 * are worked out by their distance from the first key of their run; other keys are looked up in a
 * fixed table, and a key found in neither gives KeyCode::None.
 */
#include "engine/platform/desktop/KeyMap.h"

#include <unordered_map>

namespace Corvel::Desktop {

namespace {

// Holds only while KeyCode numbers each run without gaps in SDL's order; reordering A to Z, Alpha0
// to Alpha9 or F1 to F12 there would shift keys silently.
KeyCode Offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

const std::unordered_map<SDL_Keycode, KeyCode>& NamedKeys() {
  // Built once, on the first lookup, and unchanged after that.
  static const std::unordered_map<SDL_Keycode, KeyCode> keys{
      {SDLK_BACKSPACE, KeyCode::Backspace},   {SDLK_TAB, KeyCode::Tab},
      {SDLK_RETURN, KeyCode::Return},         {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_SPACE, KeyCode::Space},           {SDLK_DELETE, KeyCode::Delete},
      {SDLK_UP, KeyCode::UpArrow},            {SDLK_DOWN, KeyCode::DownArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_INSERT, KeyCode::Insert},         {SDLK_HOME, KeyCode::Home},
      {SDLK_END, KeyCode::End},               {SDLK_PAGEUP, KeyCode::PageUp},
      {SDLK_PAGEDOWN, KeyCode::PageDown},     {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
      {SDLK_KP_DIVIDE, KeyCode::KeypadDivide}, {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
      {SDLK_KP_MINUS, KeyCode::KeypadMinus},  {SDLK_KP_PLUS, KeyCode::KeypadPlus},
      {SDLK_KP_ENTER, KeyCode::KeypadEnter},  {SDLK_MINUS, KeyCode::Minus},
      {SDLK_EQUALS, KeyCode::Equals},         {SDLK_LEFTBRACKET, KeyCode::LeftBracket},
      {SDLK_RIGHTBRACKET, KeyCode::RightBracket}, {SDLK_BACKSLASH, KeyCode::Backslash},
      {SDLK_SEMICOLON, KeyCode::Semicolon},   {SDLK_QUOTE, KeyCode::Quote},
      {SDLK_COMMA, KeyCode::Comma},           {SDLK_PERIOD, KeyCode::Period},
      {SDLK_SLASH, KeyCode::Slash},           {SDLK_BACKQUOTE, KeyCode::BackQuote},
      {SDLK_LSHIFT, KeyCode::LeftShift},      {SDLK_RSHIFT, KeyCode::RightShift},
      {SDLK_LCTRL, KeyCode::LeftControl},     {SDLK_RCTRL, KeyCode::RightControl},
      {SDLK_LALT, KeyCode::LeftAlt},          {SDLK_RALT, KeyCode::RightAlt},
      {SDLK_CAPSLOCK, KeyCode::CapsLock},     {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_KP_1, KeyCode::Keypad1},          {SDLK_KP_2, KeyCode::Keypad2},
      {SDLK_KP_3, KeyCode::Keypad3},          {SDLK_KP_4, KeyCode::Keypad4},
      {SDLK_KP_5, KeyCode::Keypad5},          {SDLK_KP_6, KeyCode::Keypad6},
      {SDLK_KP_7, KeyCode::Keypad7},          {SDLK_KP_8, KeyCode::Keypad8},
      {SDLK_KP_9, KeyCode::Keypad9},
  };
  return keys;
}

} // namespace

KeyCode ToKeyCode(SDL_Keycode key) {
  // SDLK_c is 2 past SDLK_a, so it becomes the code 2 after KeyCode::A.
  if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
  // F13 and above miss this range and have no table entry, so they end as None.
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
  auto hit = NamedKeys().find(key);
  // Both calls return the same static map, so comparing their iterators is valid.
  return hit != NamedKeys().end() ? hit->second : KeyCode::None;
}

} // namespace Corvel::Desktop
