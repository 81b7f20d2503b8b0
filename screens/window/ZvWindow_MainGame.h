#pragma once
// The main game's screen layer above the board and the editor: the
// information line (stage and level, time, score, code blocks used) and five
// popups: the level clear with its stars, the retry, the pause, the two-page
// tutorial and the story pages on the first level of every stage. On a
// clear it also shows the stars of the scene's clock, reports the clear to
// the school platform and offers the star record; after the last level the
// clear popup congratulates the pupil and leads back to the lobby.
//
// The time it shows is the main-game scene's clock (ZvLevelClock), which
// the window only formats. The delayed steps (clear after 2 s, retry and
// pause after their delay) run on game time and are called off by every
// way out of the attempt, all of which go through LeaveAttempt, and by
// RefreshWindow, so nothing of an old run lands on the next. The layout is
// built in code when the window wakes without one (ZvMainGameWindowLayout);
// the handler and record names are the ones layouts wire to, misspellings
// included. Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/window/HWindow_base.h"
#include "game/level/ZvLevelTexts.h"
#include "game/run/ZvLastRunHint.h"
#include "game/scene/I_ZvWindow_MainGame.h"
#include "session/eGameState.h"

namespace Halvorn::Zarvo {

// The ways out of an attempt, each a button of the result popups or the
// window's own way back to the lobby.
enum class eAttemptExit : std::int32_t { Retry, FixProgram, NextLevel, Close, ToLobby };

class ZvWindow_MainGame : public HWindow_base, public I_ZvWindow_MainGame {
public:
  using TextRef = Corvel::Ref<Corvel::Text>;
  using ObjectRef = Corvel::Ref<Corvel::SceneObject>;

  struct NItemWindow {
    std::array<TextRef, 5> ItemCounts;  // made with the window; nothing fills them
  };
  struct NInformation {
    TextRef Level, Timer, Score, CodingBlockCount;
  };
  // The level's title and goal line, under the information line.
  struct NLevelText {
    TextRef Title, Goal;
  };
  struct NPopup_Retry {
    ObjectRef Root;
    TextRef RemainTime, Score, RemainItemCount;
    // Why the run failed, in one line.
    TextRef Reason;
  };
  // The hint a failed run gets when the pupil asks (ZvLastRunHint): one
  // line in a bar over the canvas's foot, the board and canvas left clear
  // to show its marks.
  struct NPopup_Hint {
    ObjectRef Root;
    TextRef Line;
  };
  struct NPopup_Result {
    ObjectRef Root;
    TextRef RemainTime, Score, GetItemCount;
    std::array<Corvel::Ref<Corvel::Image>, 3> Star_on, Star_off;
  };
  // The clear popup after the last level: its title gives way to the
  // congratulation, Next and the side button to the lobby go, and the
  // lobby button in the middle is the one to press.
  struct NPopup_Finished {
    ObjectRef Title, Congratulation, NextButton, CloseButton, LobbyButton;
  };
  struct NPopup_Puase {
    ObjectRef Root;
  };
  struct NPopup_Tutorial {
    ObjectRef Tutorial_Step1, Tutorial_Step2, Button_Next;
    TextRef Button_Text;
  };
  struct NPopup_Story {
    ObjectRef Story, Button_Skip, Button_Prev, Button_Next;
    TextRef InGame_Text, InGame_Skip;
  };

  static constexpr float kClearPopupDelay = 2.0f;
  static constexpr const char* kSkipLabel = "건너뛰기";
  static constexpr const char* kDoneLabel = "확인";
  static constexpr const char* kNextLabel = "다음";

  // This window from its creation until it is gone.
  static ZvWindow_MainGame* Instance() { return s_instance.Get(); }

  NItemWindow ItemWindow;
  NInformation Information;
  NLevelText LevelText;
  NPopup_Retry Popup_Retry;
  NPopup_Hint Popup_Hint;
  NPopup_Result Popup_Result;
  NPopup_Finished Popup_Finished;
  NPopup_Puase Popup_Pause;
  NPopup_Tutorial Popup_Tutorial;
  NPopup_Story Popup_Story;
  std::int32_t MaxStoryCount = 0;
  std::int32_t NowStoryCount = 0;
  eGameState prevstate = eGameState::Pause;
  std::int32_t tutorialStep = 0;

  // Whole minutes of the level's elapsed time, read from the scene's clock
  // (0 without a main-game scene).
  std::int32_t minit() const;

  // I_ZvWindow_MainGame
  void RefreshWindow() override;
  void OpenLevelClearPopup() override;
  void OpenRetryPopup(float delay) override;
  void ShowStory(bool visible) override;
  void SetStoryInfo() override;
  void SetStoryText(std::int32_t stage, std::int32_t now) override;

  void OpenPausePopup(float delay);
  // The scene's clock as "MM : SS" ("00 : 00" without a main-game scene).
  std::string TimeChange() const;

  // Every way out of an attempt, one table:
  //   way        delayed popups  time scale  program  clock  music  then
  //   Retry      called off      1           stopped  0:00   stage  the level opens again with an empty program;
  //                                                                 the retry popup goes
  //   FixProgram called off      1           stopped  0:00   stage  as Retry, the pupil's blocks kept
  //   NextLevel  called off      1           stopped  0:00   stage  the next level opens and the clear popup
  //                                                                 goes; after the last level the popup stays
  //   Close      called off      1           stopped  -      lobby  to the lobby, and this window closes
  //   ToLobby    called off      1           stopped  -      lobby  to the lobby
  // The lobby's music starts with the change to the lobby (ZvRoot), and the
  // clock of a level left for the lobby starts again when a level opens.
  void LeaveAttempt(eAttemptExit way);

  void OnClick_ToLobby();
  void OnClick_Retry() { OnClickRetry_Retry(); }
  void OnClickRetry_Retry();
  // The retry popup's other way: the level again, the program kept.
  void OnClickRetry_Fix();
  void OnClickRetry_Close();
  // 힌트 on the retry popup: the popup gives way to the hint and its marks;
  // nothing happens unless the popup shows.
  void OnClickRetry_Hint();
  // Back from the hint to the retry popup; the marks stay.
  void OnClickHint_Back();
  void OnClickLevelClear_Close() { OnClickRetry_Close(); }
  void OnClickLevelClear_NextLevel();
  void OnClickPuase_Continue();
  void OnClick_Tutorial();
  void OnClick_SkipStory();
  void OnClick_Story_Next();
  void OnClick_Story_Prev();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

private:
  void RefreshInformation();
  void ShowLevelText();
  void SetStars(std::int32_t count);
  void SetFinished(bool finished);
  void ShowStoryButtons();
  void CancelDelayed();
  Corvel::Routine ShowClearPopup(std::string elapsed);
  Corvel::Routine ShowRetryPopup(float delay);
  Corvel::Routine ShowPausePopup(float delay);

  static inline Corvel::Ref<ZvWindow_MainGame> s_instance;
  std::optional<ZvLevelTexts> _levelTexts;
  ZvLastRunHint _hint;
};

} // namespace Halvorn::Zarvo
