#pragma once
// The save-and-load menu and the undo and redo buttons built in code, on
// the 1920 x 1080 reference canvas. The menu goes under the context-menu
// manager as its second child (the environment's menu); the buttons sit on
// the coding canvas.
//
//   Pyx_UI_SaveLoadContextMenu* menu = Pyx_SaveLoadMenuLayout::BuildMenu(contextMenus);
//   Pyx_SaveLoadMenuLayout::BuildUndoButtons(codeArea, history, {20, 20});
#include "engine/math/Vector2.h"

namespace Corvel {
class Button;
class SceneObject;
} // namespace Corvel
class Pyx_UI_SaveLoadContextMenu;
class Pyx_UndoHistory;

struct Pyx_UndoButtons {
  Corvel::Button* undo = nullptr;
  Corvel::Button* redo = nullptr;
};

class Pyx_SaveLoadMenuLayout {
public:
  static constexpr float kWidth = 560;
  static constexpr float kHeight = 700;

  // Hidden until opened.
  static Pyx_UI_SaveLoadContextMenu* BuildMenu(Corvel::SceneObject* parent);
  // Two buttons side by side, their top-left corner `topLeft` (right and
  // down) from the parent's.
  static Pyx_UndoButtons BuildUndoButtons(Corvel::SceneObject* parent, Pyx_UndoHistory* history,
                                          Corvel::Vector2 topLeft);
};
