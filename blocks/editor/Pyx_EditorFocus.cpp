/*
 * Adds focus groups and run keys to a coding screen that is already built, wiring them from the
 * scene's fields. The code scroll, palette, canvas and history must exist by then; the recentre
 * button, the run bar and the menus are skipped when absent. The canvas's group is made first
 * because the palette's group points to it.
 */
#include "blocks/editor/Pyx_EditorFocus.h"

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_CanvasFocus.h"
#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_MenuFocus.h"
#include "blocks/editor/Pyx_PaletteFocus.h"
#include "blocks/editor/Pyx_RunKeys.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Pyx_EditorFocus {

void Attach(Pyx_EditorScene& scene) {
  auto* canvas = scene.codeScroll->Owner()->AddComponent<Pyx_CanvasFocus>();
  canvas->order = kCanvasOrder;
  canvas->keys = scene.keys.Get();
  canvas->menus = scene.menus.Get();
  if (scene.recentreButton) {
    // Order 21 puts the button right after the blocks and still before the run bar at 30.
    Halvorn::HFocusGroup::AddTo(scene.recentreButton->Owner(), kCanvasOrder + 1, Halvorn::eFocusKind::Panel);
  }
  auto* palette = scene.palette->AddComponent<Pyx_PaletteFocus>();
  palette->order = kPaletteOrder;
  palette->canvas = canvas;
  palette->execution = scene.execution.Get();
  // Found by the object's name, so renaming the bar where it is built would drop it from the Tab
  // order without an error.
  if (Corvel::SceneObject* bar = scene.canvas->Owner()->FindChild("RunBar")) {
    Halvorn::HFocusGroup::AddTo(bar, kRunBarOrder, Halvorn::eFocusKind::Panel);
  }
  if (scene.menus) {
    auto* menus = scene.menus->Owner()->AddComponent<Pyx_MenuFocus>();
    menus->order = kMenuOrder;
    menus->menus = scene.menus.Get();
  }
  auto* keys = scene.history->Owner()->AddComponent<Pyx_RunKeys>();
  keys->playButton = scene.playButton.Get();
  keys->stopButton = scene.stopButton.Get();
}

} // namespace Pyx_EditorFocus
