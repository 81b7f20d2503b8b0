#include "screens/lobby/ZvWindow_Lobby.h"

#include "engine/core/World.h"
#include "framework/scene/HSceneManager.h"
#include "framework/schedule/HLogger.h"
#include "framework/sound/HSoundManager.h"
#include "framework/window/HLanguageSwitch.h"
#include "game/ZvRoot.h"
#include "net/AskFirst.h"
#include "net/NetworkManager.h"
#include "screens/lobby/ZvLobbyEscape.h"
#include "screens/lobby/ZvLobbyFocus.h"
#include "screens/lobby/ZvTextSizeButton.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

void SetActive(ZvWindow_Lobby::NPopupBase* popup, bool active) {
  if (!popup) return;
  if (Corvel::SceneObject* root = popup->Root.Get()) root->SetActive(active);
}

bool IsStage(std::int32_t stage) { return stage >= 1 && stage <= ZvWindow_Lobby::kStageCount; }

} // namespace

void ZvWindow_Lobby::Awake() {
  HWindow_base::Awake();
  s_instance = this;
  _popups = {&LoginPopup, &SignUpPopup, &StagePopup, &LevelPopup, &UserInfoPopup, &RankPopup};
  if (!GetComponent<ZvLobbyEscape>()) Owner()->AddComponent<ZvLobbyEscape>();
  if (!GetComponent<HLanguageSwitch>()) {
    Owner()->AddComponent<HLanguageSwitch>()->WireTo({Owner(), "ZvWindow_Lobby", "OnClickMain_Language", ""});
  }
  ZvLobbyFocus::Attach(*this);
}

void ZvWindow_Lobby::OnClickMain_Language() {
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  HLanguageSwitch::SwitchToNext();
}

// Coming back from the main game shows the start button with every popup
// closed. Only a showing lobby answers the user info.
void ZvWindow_Lobby::OnEnable() {
  HWindow_base::OnEnable();
  if (Corvel::SceneObject* start = BaseSetting.StartButton.Get()) start->SetActive(true);
  CloseAllPopup();
  NetworkManager::userInfoArrived.AddListener({this, &ZvWindow_Lobby::OnUserInfoArrived});
}

void ZvWindow_Lobby::OnDisable() {
  NetworkManager::userInfoArrived.RemoveListener({this, &ZvWindow_Lobby::OnUserInfoArrived});
  HWindow_base::OnDisable();
}

// ----- popups

void ZvWindow_Lobby::OpenPopup(ePopupType popupType) {
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  for (std::size_t i = 0; i < _popups.size(); ++i) SetActive(_popups[i], i == static_cast<std::size_t>(popupType));
}

void ZvWindow_Lobby::ClosePopup(ePopupType popupType) {
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickBackSoundName);
  const auto index = static_cast<std::int32_t>(popupType);
  if (index < 0 || index >= static_cast<std::int32_t>(_popups.size())) return;
  SetActive(_popups[static_cast<std::size_t>(index)], false);
  // Level steps back to stage; stage steps back to the sign-up entry below it.
  if (index != 0) SetActive(_popups[static_cast<std::size_t>(index - 1)], true);
}

void ZvWindow_Lobby::CloseAllPopup() {
  for (NPopupBase* popup : _popups) SetActive(popup, false);
}

void ZvWindow_Lobby::ShowGuide() { SetActive(&GuidePopup, true); }

void ZvWindow_Lobby::OnClick_CloseGuide() {
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickBackSoundName);
  SetActive(&GuidePopup, false);
}

void ZvWindow_Lobby::OnClick_Exit() {
  AskFirst::Ask(AskFirst::kQuitGame, [] {
    Corvel::World& world = Corvel::World::Current();
    if (!world.IsQuitting()) world.Quit();
  });
}

// ----- start, stage and level

void ZvWindow_Lobby::OnClick_Login() {
  if (!NetworkManager::isLogin) {
    // One user-info request at a time: its answer comes back here through
    // OnUserInfoArrived, and every try that fails lets the next press ask
    // anew.
    if (!NetworkManager::isUserInfoPending) NetworkManager::Login();
    return;
  }
  if (!StartOnce) {
    StartOnce = true;
    const std::int32_t stage = ZvNetDataCenter::Stage();
    if (IsStage(stage)) {
      OnClickStage_Select(stage);
      return;
    }
  }
  OpenPopup(ePopupType::Stage);
}

void ZvWindow_Lobby::OnUserInfoArrived(std::optional<std::int32_t> lastStage) {
  if (lastStage) OnClickStage_Select(*lastStage);
  OnClick_Login();
}

void ZvWindow_Lobby::OnClickStage_Select(std::int32_t stage) {
  // The platform may report a stage this game does not have (a newer
  // edition's): the pupil then picks one of ours.
  if (!IsStage(stage)) {
    HLogger::WriteWarning("ZvWindow_Lobby.OnClickStage_Select: there is no stage {0}; the stage popup opens instead.",
                          stage);
    OpenPopup(ePopupType::Stage);
    return;
  }
  ZvNetDataCenter::SetStage(stage);
  OpenPopup(ePopupType::Level);
}

void ZvWindow_Lobby::OnClickLevel_Select(std::int32_t level) {
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  ZvNetDataCenter::SetGameLevel(level);
  Corvel::Forget(ChangeToMainGame(), "ZvWindow_Lobby.OnClickLevel_Select");
}

// The window closes only once the main game is showing: after a failed
// change the lobby, with its level popup, is still there to choose again.
Corvel::Task<bool> ZvWindow_Lobby::ChangeToMainGame() {
  bool changed = false;
  if (HSceneManager* scenes = HSceneManager::Instance()) changed = co_await scenes->ChangeScene(kMainGameSceneName);
  if (!changed) {
    HLogger::WriteError("ZvWindow_Lobby.OnClickLevel_Select error: the scene did not change to {0}.",
                        kMainGameSceneName);
    co_return false;
  }
  Close();
  co_return true;
}

void ZvWindow_Lobby::OnClickMain_TextSize() {
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  if (auto* button = Owner()->GetComponentInChildren<ZvTextSizeButton>(Corvel::IncludeInactive::Yes)) button->TakeNextSize();
}

void ZvWindow_Lobby::PlayEffect(const std::string& name) {
  if (HSoundManager* sound = HSoundManager::Instance()) sound->PlayEffect(name, 1.0f, 0);
}

} // namespace Halvorn::Zarvo
