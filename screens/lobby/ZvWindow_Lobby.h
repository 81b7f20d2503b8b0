#pragma once
// The lobby window: the start button and six mutually exclusive popups
// (sign-in, sign-up, stage, level, user info, rank) plus a guide popup of
// its own. Start completes the sign-in with a user-info request when the
// pupil is not signed in yet; the first start after sign-in leads to the
// level popup of the stage the platform reported as the pupil's last, every
// later one to the stage popup. Choosing a level writes stage and level into
// the session record and switches to the main game. Every stage and level
// can be chosen; the level popup's star rows are StarActiveManager's.
//
// The layout, the popups' contents and the buttons' wiring to the handlers
// below are authored in the window's template; stage and level buttons pass
// their own number. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "framework/window/HWindow_base.h"
#include "game/level/ZvLevelSet.h"
#include "screens/lobby/ePopupType.h"

namespace Halvorn::Zarvo {

class ZvWindow_Lobby : public HWindow_base {
public:
  struct NBaseSetting {
    Corvel::Ref<Corvel::SceneObject> StartButton;
  };
  // A popup is shown by activating its root.
  struct NPopupBase {
    Corvel::Ref<Corvel::SceneObject> Root;
  };
  struct NLoginPopup : NPopupBase {
    Corvel::Ref<Corvel::SceneObject> LoginPanel;
    Corvel::Ref<Corvel::InputField> UserID;
    Corvel::Ref<Corvel::InputField> UserPassword;
  };
  struct NSignUpPopup : NPopupBase {
    Corvel::Ref<Corvel::SceneObject> SingupPanel;
    Corvel::Ref<Corvel::InputField> UserID;
    Corvel::Ref<Corvel::InputField> NickName;
    Corvel::Ref<Corvel::InputField> Password;
    Corvel::Ref<Corvel::InputField> CheckPassword;
    Corvel::Ref<Corvel::InputField> EMail;
  };
  struct NStagePopup : NPopupBase {};
  struct NLevelPopup : NPopupBase {};
  struct NUserInfoPopup : NPopupBase {};
  struct NRankPopup : NPopupBase {
    Corvel::Ref<Corvel::Transform> ListViewRoot;
    std::string ListViewPrefab;  // resource path of a list row's template
  };
  struct NGuidePopup : NPopupBase {};

  // The stages the game has; a last stage beyond them is no stage to show.
  static constexpr std::int32_t kStageCount = ::Halvorn::Zarvo::kStageCount;
  static constexpr const char* kMainGameSceneName = "ZvScene_MainGame";

  // This window from its creation until it is gone.
  static ZvWindow_Lobby* Instance() { return s_instance.Get(); }

  NBaseSetting BaseSetting;
  NLoginPopup LoginPopup;
  NSignUpPopup SignUpPopup;
  NStagePopup StagePopup;
  NLevelPopup LevelPopup;
  NUserInfoPopup UserInfoPopup;
  NRankPopup RankPopup;
  NGuidePopup GuidePopup;
  bool StartOnce = false;

  // Plays the click and shows exactly that popup of the six.
  void OpenPopup(ePopupType popupType);
  // Plays the back sound and hides that popup; any but the first shows the
  // one below it in the list (level goes back to stage, stage to sign-up).
  void ClosePopup(ePopupType popupType);
  // Hides all six, silently.
  void CloseAllPopup();

  // Start: sign-in first, then the level popup of the last stage once, then
  // the stage popup.
  void OnClick_Login();
  // Makes `stage` current and opens its level popup.
  void OnClickStage_Select(std::int32_t stage);
  // The user info has come in while the lobby shows: the level popup of the
  // pupil's last stage if the platform knows one, then the start button's
  // step again now that the pupil is signed in.
  void OnUserInfoArrived(std::optional<std::int32_t> lastStage);
  // Writes the level and switches to the main game.
  void OnClickLevel_Select(std::int32_t level);

  void OnClickMain_StageSelection() { OpenPopup(ePopupType::Stage); }
  void OnClickMain_Rank() { OpenPopup(ePopupType::Rank); }
  // The language button: the next language, every text at once.
  void OnClickMain_Language();
  void OnClickMain_UserInfo() { OpenPopup(ePopupType::UserInfo); }
  void OnClick_ClosePopup() { CloseAllPopup(); }
  void OnClickUserInfo_Close() { CloseAllPopup(); }
  void OnClickRank_Close() { CloseAllPopup(); }
  void OnClickLevel_Close() { ClosePopup(ePopupType::Level); }
  void OnClickStage_Close() { ClosePopup(ePopupType::Stage); }
  void OnClick_Ranking() { ShowGuide(); }
  void OnClick_UserInfomation() { ShowGuide(); }
  // The next text size, on every screen at once (ZvTextSizeButton).
  void OnClickMain_TextSize();
  // Hides the guide; the lobby stays.
  void OnClick_CloseGuide();
  // Quits the game.
  void OnClick_Exit();

  const std::array<NPopupBase*, static_cast<std::size_t>(ePopupType::Max)>& Popups() const { return _popups; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void ShowGuide();
  void PlayEffect(const std::string& name);
  Corvel::Task<bool> ChangeToMainGame();

  static inline Corvel::Ref<ZvWindow_Lobby> s_instance;
  std::array<NPopupBase*, static_cast<std::size_t>(ePopupType::Max)> _popups{};
  std::int32_t _selectedStage = 0;  // kept for layouts that name it; nothing reads it
};

} // namespace Halvorn::Zarvo
