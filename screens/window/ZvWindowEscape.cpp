/*
 * Turns an Escape press into at most one action. Update drops presses meant for a text field or a
 * menu, then lets CloseTopPopup act, and stops the run only when that returns false. CloseTopPopup
 * calls the window's button handlers rather than hiding objects, so their side effects happen too.
 */
#include "screens/window/ZvWindowEscape.h"

#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_RunKeys.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/editor/Pyx_UndoHistory.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/scene/ZvMainGameLayout.h"
#include "screens/window/ZvWindow_MainGame.h"

namespace Halvorn::Zarvo {

namespace {

bool Shown(const Corvel::Ref<Corvel::SceneObject>& popup) { return popup && popup->ActiveInHierarchy(); }

} // namespace

void ZvWindowEscape::Update() {
  if (!Corvel::Input::GetKeyDown(Corvel::KeyCode::Escape) || Pyx_EditorKeys::TypingIntoAField()) return;
  const Pyx_UI_ContextMenuManager* menus = Pyx_UI_ContextMenuManager::instance.Get();
  if (menus && menus->WasActiveThisFrame()) return;
  ZvWindow_MainGame* window = GetComponent<ZvWindow_MainGame>();
  if (!window || CloseTopPopup(*window)) return;
  const ZvMainGameLayout* layout = ZvMainGameLayout::Current();
  // The run keys are sought on the undo history's owner; without a layout, history or component
  // the press does nothing.
  Pyx_RunKeys* keys = layout && layout->editor.history ? layout->editor.history->Owner()->GetComponent<Pyx_RunKeys>() : nullptr;
  if (keys) keys->StopRun();
}

// The pages a pupil reads first, then the pause, then the end of a run
// (the clear and the retry popup never show together).
bool ZvWindowEscape::CloseTopPopup(ZvWindow_MainGame& window) {
  const auto& tutorial = window.Popup_Tutorial;
  if (Shown(tutorial.Tutorial_Step1) || Shown(tutorial.Tutorial_Step2)) {
    // Its button walks the pages and closes after the last.
    for (int press = 0; press < 3 && (Shown(tutorial.Tutorial_Step1) || Shown(tutorial.Tutorial_Step2)); ++press) {
      // From page one in step 1, two presses close it; if tutorialStep were still 0, the first
      // would only show page one again, hence three.
      window.OnClick_Tutorial();
    }
    return true;
  }
  if (Shown(window.Popup_Story.Story)) {
    window.OnClick_SkipStory();
    return true;
  }
  if (Shown(window.Popup_Pause.Root)) {
    // Continue also sets the time scale back to 1; hiding the popup alone would leave game time
    // frozen.
    window.OnClickPuase_Continue();
    return true;
  }
  if (Shown(window.Popup_Result.Root)) {
    window.OnClickLevelClear_Close();
    return true;
  }
  if (Shown(window.Popup_Retry.Root)) {
    window.OnClickRetry_Close();
    return true;
  }
  return false;
}

} // namespace Halvorn::Zarvo
