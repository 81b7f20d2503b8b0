/*
 * Turns a press of Escape into the closing of one lobby popup. Update filters the key and finds
 * the window on its own object; CloseTopPopup then tests the popups from the top down and stops at
 * the first that shows, so one press closes one layer.
 */
#include "screens/lobby/ZvLobbyEscape.h"

#include "blocks/editor/Pyx_EditorKeys.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "net/PopupManager.h"
#include "screens/lobby/ZvWindow_Lobby.h"

namespace Halvorn::Zarvo {

namespace {

// ActiveInHierarchy also counts the parents: a root that is active under a hidden parent does not
// show.
bool Shown(const ZvWindow_Lobby::NPopupBase& popup) { return popup.Root && popup.Root->ActiveInHierarchy(); }

} // namespace

void ZvLobbyEscape::Update() {
  if (!Corvel::Input::GetKeyDown(Corvel::KeyCode::Escape) || Pyx_EditorKeys::TypingIntoAField()) return;
  if (ZvWindow_Lobby* window = GetComponent<ZvWindow_Lobby>()) CloseTopPopup(*window);
}

bool ZvLobbyEscape::CloseTopPopup(ZvWindow_Lobby& window) {
  if (PopupManager::HasInstance()) {
    PopupManager* question = PopupManager::Instance();
    if (question->IsOpen()) {
      const Corvel::SceneObject* cancel = question->cancelButton.Get();
      if (cancel && cancel->ActiveSelf()) question->CancelButton();
      // True even when there is no cancel button to press, so Escape does not reach a popup
      // beneath the question.
      return true;
    }
  }
  if (Shown(window.GuidePopup)) {
    window.OnClick_CloseGuide();
    return true;
  }
  if (Shown(window.LevelPopup)) {
    window.OnClickLevel_Close();
    return true;
  }
  if (Shown(window.StagePopup)) {
    window.OnClickStage_Close();
    return true;
  }
  if (Shown(window.UserInfoPopup) || Shown(window.RankPopup)) {
    window.CloseAllPopup();
    return true;
  }
  return false;
}

} // namespace Halvorn::Zarvo
