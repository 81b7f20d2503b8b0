#pragma once
// The coding screen built in code, laid out on the 1920 x 1080 reference
// canvas: the palette on the left (tabs over scrolling pages of block
// pictures, with the new-variable panel on the variables page), the coding
// canvas in the middle (a viewport that pans, holding the programming
// environment), the run buttons below the canvas, the right-hand strip left
// open for the stage where the target object is seen, the context menus with
// their catcher, the pointer container on top, the ghost block, and the
// block engine's managers. The editor demo and the editor's tests use it.
//
//   Pyx_EditorScene scene = Pyx_EditorScene::Build({{"이벤트", {"Blocks/WhenPlayClicked"}}});
//   SceneObject* block = scene.Place("Blocks/Repeat", {700, 900});
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Button;
class Canvas;
class SceneObject;
} // namespace Corvel
class CustomScrollRect;
class Pyx_DragDropManager;
class Pyx_EditorKeys;
class Pyx_EventsManager;
class Pyx_ExecutionManager;
class Pyx_ProgrammingEnv;
class Pyx_TargetObject;
class Pyx_UI_BlockContextMenu;
class Pyx_UI_BlocksSelectionViewer;
class Pyx_UI_ContextMenu;
class Pyx_UI_ContextMenuManager;
class Pyx_UI_NewVariablePanel;
class Pyx_UndoHistory;
class Pyx_VariablesManager;

struct Pyx_EditorPage {
  std::string title;
  std::vector<std::string> templates;
  // The variables page: the new-variable panel comes first.
  bool variables = false;
};

struct Pyx_EditorScene {
  // Screen rectangles of the reference layout, from the top-left corner.
  static constexpr float kPaletteWidth = 460;
  static constexpr float kRunBarHeight = 110;
  static constexpr float kTabHeight = 70;
  static constexpr float kStageWidth = 540;
  // One wheel notch moves the palette by about one block picture and its
  // gap, so a page of thirty blocks is a few turns of the wheel.
  static constexpr float kPaletteWheelStep = 120;

  // `target` is the object that programs drive; one is made when null.
  static Pyx_EditorScene Build(const std::vector<Pyx_EditorPage>& pages, Corvel::SceneObject* target = nullptr);
  // Every block template of the game's block set, by page.
  static std::vector<Pyx_EditorPage> DefaultPages();

  // A block from its template, free on the canvas with its top-left corner
  // at `screenTopLeft`; null when the template does not load.
  Corvel::SceneObject* Place(const std::string& templatePath, Corvel::Vector2 screenTopLeft) const;
  // Screen pixels per reference unit.
  float Scale() const;

  Corvel::Ref<Corvel::Canvas> canvas;
  Corvel::Ref<Pyx_DragDropManager> dragDrop;
  Corvel::Ref<Pyx_EventsManager> events;
  Corvel::Ref<Pyx_VariablesManager> variables;
  Corvel::Ref<Pyx_ExecutionManager> execution;
  Corvel::Ref<Pyx_ProgrammingEnv> env;
  Corvel::Ref<Pyx_TargetObject> target;
  Corvel::Ref<CustomScrollRect> codeScroll;
  Corvel::Ref<Corvel::SceneObject> palette;
  Corvel::Ref<Pyx_UI_BlocksSelectionViewer> selectionViewer;
  Corvel::Ref<Pyx_UI_NewVariablePanel> newVariablePanel;
  Corvel::Ref<Pyx_UI_ContextMenuManager> menus;
  Corvel::Ref<Pyx_UI_BlockContextMenu> blockMenu;
  Corvel::Ref<Pyx_UI_ContextMenu> envMenu;
  Corvel::Ref<Corvel::SceneObject> panelCancel;
  Corvel::Ref<Corvel::SceneObject> ghost;
  Corvel::Ref<Corvel::Button> playButton;
  Corvel::Ref<Corvel::Button> stopButton;
  Corvel::Ref<Pyx_UndoHistory> history;
  Corvel::Ref<Pyx_EditorKeys> keys;
  Corvel::Ref<Corvel::Button> undoButton;
  Corvel::Ref<Corvel::Button> redoButton;
  // Shown while the canvas is panned away from the program.
  Corvel::Ref<Corvel::Button> recentreButton;
  std::vector<Corvel::Ref<Corvel::Button>> tabs;
};
