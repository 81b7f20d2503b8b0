#pragma once
// Puts the lobby into the keyboard's Tab order: its own buttons (the start
// button first), and each popup (stage cards, level buttons, the guide and
// the rest) as a popup whose buttons are the only stops while it shows.
namespace Halvorn::Zarvo {

class ZvWindow_Lobby;

namespace ZvLobbyFocus {

inline constexpr int kLobbyOrder = 0;
inline constexpr int kPopupOrder = 100;

void Attach(ZvWindow_Lobby& window);

} // namespace ZvLobbyFocus

} // namespace Halvorn::Zarvo
