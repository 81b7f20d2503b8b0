#pragma once
// Puts the coding screen into the keyboard's Tab order: the palette, the
// canvas's blocks, the run bar (every button on it, whoever added it), and
// the menus above them all; and gives it its run keys.
struct Pyx_EditorScene;

namespace Pyx_EditorFocus {

// Tab order of the coding screen's groups; a screen around the editor
// places its own groups between or after them.
inline constexpr int kPaletteOrder = 10;
inline constexpr int kCanvasOrder = 20;
inline constexpr int kRunBarOrder = 30;
inline constexpr int kMenuOrder = 150;
// A block's dropdown list the keyboard opened.
inline constexpr int kListOrder = 160;

void Attach(Pyx_EditorScene& scene);

} // namespace Pyx_EditorFocus
