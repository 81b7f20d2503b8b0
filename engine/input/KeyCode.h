#pragma once
// The keyboard keys the engine knows, in a fixed order. The order is part of
// the game: the key blocks list every name in this order, "A" selected first.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Corvel {

enum class KeyCode : std::int32_t {
  None = 0,
  Backspace, Tab, Return, Escape, Space, Delete,
  UpArrow, DownArrow, RightArrow, LeftArrow,
  Insert, Home, End, PageUp, PageDown,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Comma, Period, Slash, BackQuote,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
  Count
};

// Every key but None, in enumeration order.
std::span<const KeyCode> AllKeys();
std::string_view KeyName(KeyCode key);
// The key of that exact name, or nothing.
std::optional<KeyCode> ParseKeyName(std::string_view name);

} // namespace Corvel
