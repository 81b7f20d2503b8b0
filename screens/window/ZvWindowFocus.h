#pragma once
// Puts the main-game window into the keyboard's Tab order: its own
// buttons after the coding screen's, and each popup (the story, the
// tutorial's button, the pause, the clear and the retry popup) as a popup
// whose buttons are the only stops while it shows. The coding screen's
// menus lie above them all.
namespace Halvorn::Zarvo {

class ZvWindow_MainGame;

namespace ZvWindowFocus {

inline constexpr int kWindowOrder = 50;
inline constexpr int kPopupOrder = 100;

void Attach(ZvWindow_MainGame& window);

} // namespace ZvWindowFocus

} // namespace Halvorn::Zarvo
