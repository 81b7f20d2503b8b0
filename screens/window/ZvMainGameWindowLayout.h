#pragma once
// The main-game window's layout, built in code on the 1920 x 1080 reference
// canvas above the editor: the information line with the pause, tutorial
// and lobby buttons in the top of the board's strip, and the five popups,
// each centred over a dimmed screen that keeps presses from the editor
// below. Buttons are at least 96 reference pixels tall, text is dark on
// light panels and white on the coloured buttons. The pictures are the
// shipped ones under "05. Gui/Pictures"; the tutorial's two pages are the
// level texts' (with a short fallback when that file is missing).
namespace Halvorn::Zarvo {

class ZvWindow_MainGame;

struct ZvMainGameWindowLayout {
  static constexpr int kSortingOrder = 10;  // above the editor's canvas
  static constexpr float kPauseDelay = 0.0f;

  // Builds into the window's own object and fills its records.
  static void Build(ZvWindow_MainGame& window);
};

} // namespace Halvorn::Zarvo
