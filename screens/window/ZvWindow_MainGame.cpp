#include "screens/window/ZvWindow_MainGame.h"

#include <fmt/format.h>

#include <cstdio>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/core/Time.h"
#include "engine/text/Translations.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvRoot.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "net/AskFirst.h"
#include "net/NetworkManager.h"
#include "net/StarDataManager.h"
#include "screens/window/ZvBestProgramMark.h"
#include "screens/window/ZvMainGameWindowLayout.h"
#include "screens/window/ZvStoryPages.h"
#include "screens/window/ZvWindowEscape.h"
#include "screens/window/ZvWindowFocus.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

void SetActive(const Corvel::Ref<Corvel::SceneObject>& object, bool active) {
  if (Corvel::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const Corvel::Ref<Corvel::Text>& label, const std::string& text) {
  if (Corvel::Text* t = label.Get()) t->SetText(text);
}

std::string Number(std::int32_t value) { return std::to_string(value); }

void PlayEffect(const std::string& name) {
  if (HSoundManager* sound = HSoundManager::Instance()) sound->PlayEffect(name, 1.0f, 0);
}

void StopMusic() {
  if (HSoundManager* sound = HSoundManager::Instance()) sound->StopBGM();
}

// The stage music of the level being played starts again.
void PlayStageMusic() {
  ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  HSoundManager* sound = HSoundManager::Instance();
  if (!scene || !sound || scene->NowPlaySound.empty()) return;
  sound->PlayBGM(scene->NowPlaySound, HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::No);
}

// The level's clock is the scene's; without a scene it stands at 0:00.
ZvLevelClock LevelClock() {
  const ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  return scene ? scene->Clock() : ZvLevelClock{};
}

// One finished attempt for the teacher's class page: the level, how it
// ended, its game time and the blocks it used. The network layer sends
// nothing for the guest.
void ReportAttempt(bool cleared) {
  const ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  const ZvLevelClock clock = LevelClock();
  const ZvMainAvatar* dinosaur = ZvMainAvatar::Instance();
  const eFailReason reason = scene && !cleared ? scene->LastFailure().reason : eFailReason::None;
  NetworkManager::ReportAttempt({ZvNetDataCenter::Stage(), ZvNetDataCenter::GameLevel(), cleared,
                                 cleared ? std::string() : std::string(FailReasonName(reason)),
                                 clock.Minutes() * 60 + clock.Seconds(), dinosaur ? dinosaur->CodingBlockCount : 0});
}

Pyx_ExecutionManager* Execution() {
  ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  return scene ? scene->BlockEngine.Execution.Get() : nullptr;
}

} // namespace

// ----- lifecycle

void ZvWindow_MainGame::Awake() {
  HWindow_base::Awake();
  s_instance = this;
  if (!Information.Timer) ZvMainGameWindowLayout::Build(*this);
  if (!GetComponent<ZvWindowEscape>()) Owner()->AddComponent<ZvWindowEscape>();
  ZvWindowFocus::Attach(*this);
  _levelTexts = ZvLevelTexts::LoadShipped();
}

void ZvWindow_MainGame::OnEnable() {
  HWindow_base::OnEnable();
  RefreshWindow();
}

void ZvWindow_MainGame::OnDestroy() {
  if (s_instance.Get() == this) s_instance.Reset();
  HWindow_base::OnDestroy();
}

void ZvWindow_MainGame::Update() { RefreshInformation(); }

void ZvWindow_MainGame::RefreshInformation() {
  SetText(Information.Level, Number(ZvNetDataCenter::Stage()) + "-" + Number(ZvNetDataCenter::GameLevel()));
  // The next board of a level of several opens while the program plays.
  ShowLevelText();
  SetText(Information.Timer, TimeChange());
  SetText(Information.Score, Number(ZvNetDataCenter::Score));
  // Between levels, and in a scene without a dinosaur, no block is used.
  const ZvMainAvatar* dinosaur = ZvMainAvatar::Instance();
  SetText(Information.CodingBlockCount, Number(dinosaur ? dinosaur->CodingBlockCount : 0));
}

std::int32_t ZvWindow_MainGame::minit() const { return LevelClock().Minutes(); }

std::string ZvWindow_MainGame::TimeChange() const {
  const ZvLevelClock clock = LevelClock();
  char text[32];
  std::snprintf(text, sizeof text, "%02d : %02d", static_cast<int>(clock.Minutes()), static_cast<int>(clock.Seconds()));
  return text;
}

// The level just opened says what it is called and what to do.
void ZvWindow_MainGame::ShowLevelText() {
  const ZvLevelText* text = _levelTexts ? _levelTexts->Find(ZvNetDataCenter::Stage(), ZvNetDataCenter::GameLevel()) : nullptr;
  std::string title = text ? Corvel::Tr(text->title) : "";
  // A level of several boards says which one the program is on.
  if (const ZvScene_MainGame* scene = ZvScene_MainGame::Instance(); scene && scene->BoardCount() > 1) {
    title += Corvel::TrFormat(" · 판 {0}/{1}", scene->Board(), scene->BoardCount());
  }
  SetText(LevelText.Title, title);
  SetText(LevelText.Goal, text ? text->goal : "");
}

void ZvWindow_MainGame::RefreshWindow() {
  ShowLevelText();
  CancelDelayed();
  SetActive(Popup_Retry.Root, false);
  SetActive(Popup_Hint.Root, false);
  SetActive(Popup_Result.Root, false);
  SetActive(Popup_Pause.Root, false);
}

void ZvWindow_MainGame::CancelDelayed() { StopAllRoutines(); }

// ----- clear and retry

void ZvWindow_MainGame::OpenLevelClearPopup() {
  if (ZvNetDataCenter::GameState == eGameState::Result) return;
  // The popup shows the time its stars were counted from, whatever F1 adds
  // while it waits.
  const std::string elapsed = TimeChange();
  const std::int32_t stars = LevelClock().Stars();
  SetStars(stars);
  SetFinished(!ZvScene_MainGame::HasNextLevel());
  if (Corvel::SceneObject* popup = Popup_Result.Root.Get(); popup && ZvScene_MainGame::Instance()) {
    const ZvScene_MainGame& scene = *ZvScene_MainGame::Instance();
    ZvBestProgramMark::Show(*popup, scene.ProgramBlocks(), scene.ShortestProgram(), scene.Eggs());
  }
  ZvNetDataCenter::GameState = eGameState::Result;
  ReportAttempt(true);
  if (!NetworkManager::isGuestLogin) {
    const std::int32_t stage = ZvNetDataCenter::Stage();
    const std::int32_t level = ZvNetDataCenter::GameLevel();
    NetworkManager::StageClear(0, stage, level);
    if (StarDataManager* record = StarDataManager::Instance()) record->CheckNewRecord(0, stage - 1, level - 1, stars);
  } else if (StarDataManager* record = StarDataManager::Instance()) {
    record->KeepGuestRecord(0, ZvNetDataCenter::Stage() - 1, ZvNetDataCenter::GameLevel() - 1, stars);
  }
  StartRoutine(ShowClearPopup(elapsed));
}

// Each star shows either its earned or its empty picture, never both.
void ZvWindow_MainGame::SetStars(std::int32_t count) {
  for (std::size_t k = 0; k < Popup_Result.Star_on.size(); ++k) {
    const bool earned = static_cast<std::int32_t>(k) < count;
    if (Corvel::Image* on = Popup_Result.Star_on[k].Get()) on->Owner()->SetActive(earned);
    if (Corvel::Image* off = Popup_Result.Star_off[k].Get()) off->Owner()->SetActive(!earned);
  }
}

// With no level after this one the game is finished: Next would lead
// nowhere, so only the way back to the lobby is offered.
void ZvWindow_MainGame::SetFinished(bool finished) {
  NPopup_Finished& f = Popup_Finished;
  SetActive(f.Title, !finished);
  SetActive(f.Congratulation, finished);
  SetActive(f.NextButton, !finished);
  SetActive(f.CloseButton, !finished);
  SetActive(f.LobbyButton, finished);
}

Corvel::Routine ZvWindow_MainGame::ShowClearPopup(std::string elapsed) {
  co_await Corvel::WaitForSeconds(kClearPopupDelay);
  SetActive(Popup_Result.Root, true);
  StopMusic();
  PlayEffect(ZvRoot::CurrentSetting().GameClearSoundName);
  SetText(Popup_Result.Score, Number(ZvNetDataCenter::Score));
  SetText(Popup_Result.GetItemCount, Number(ZvNetDataCenter::GameItemCount_Meat));
  SetText(Popup_Result.RemainTime, elapsed);
}

void ZvWindow_MainGame::OpenRetryPopup(float delay) {
  if (ZvNetDataCenter::GameState == eGameState::Result) return;
  ZvNetDataCenter::GameState = eGameState::Result;
  ReportAttempt(false);
  StartRoutine(ShowRetryPopup(delay));
}

Corvel::Routine ZvWindow_MainGame::ShowRetryPopup(float delay) {
  co_await Corvel::WaitForSeconds(delay);
  StopMusic();
  PlayEffect(ZvRoot::CurrentSetting().GameFailSoundName);
  SetText(Popup_Retry.Score, Number(ZvNetDataCenter::Score));
  std::int32_t authored = 0;
  if (ZvScene_MainGame* scene = ZvScene_MainGame::Instance()) {
    if (const ZvStageGameMap* map = scene->StageGameMap()) authored = map->LevelSetting.Item_Meat_Count;
  }
  SetText(Popup_Retry.RemainItemCount, Number(authored - ZvNetDataCenter::GameItemCount_Meat));
  SetText(Popup_Retry.RemainTime, TimeChange());
  const ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  SetText(Popup_Retry.Reason, FailReasonLine(scene ? scene->LastFailure().reason : eFailReason::None));
  SetActive(Popup_Retry.Root, true);
}

// ----- the popups' buttons

void ZvWindow_MainGame::OnClickRetry_Retry() { LeaveAttempt(eAttemptExit::Retry); }

void ZvWindow_MainGame::OnClickRetry_Fix() { LeaveAttempt(eAttemptExit::FixProgram); }

void ZvWindow_MainGame::OnClickRetry_Close() { LeaveAttempt(eAttemptExit::Close); }

void ZvWindow_MainGame::OnClickRetry_Hint() {
  ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  if (!scene || !Popup_Retry.Root || !Popup_Retry.Root->ActiveSelf()) return;
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  const ZvRunHint hint = ZvLastRunHint::Ask(*scene);
  _hint.Show(*scene, hint);
  SetText(Popup_Hint.Line, hint.line);
  SetActive(Popup_Retry.Root, false);
  SetActive(Popup_Hint.Root, true);
}

void ZvWindow_MainGame::OnClickHint_Back() {
  if (!Popup_Hint.Root || !Popup_Hint.Root->ActiveSelf()) return;
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  SetActive(Popup_Hint.Root, false);
  SetActive(Popup_Retry.Root, true);
}

void ZvWindow_MainGame::OnClickLevelClear_NextLevel() { LeaveAttempt(eAttemptExit::NextLevel); }

// The level being played is left only once the pupil says so; its
// program is kept as the level's last (ZvLastProgram).
void ZvWindow_MainGame::OnClick_ToLobby() {
  Corvel::Ref<ZvWindow_MainGame> self = this;
  AskFirst::Ask(AskFirst::kLeaveLevel, [self] {
    if (self) self->LeaveAttempt(eAttemptExit::ToLobby);
  });
}

// What is left of the attempt goes first, whichever way the pupil leaves:
// the popups still to come, a pause's frozen time, the program.
void ZvWindow_MainGame::LeaveAttempt(eAttemptExit way) {
  CancelDelayed();
  Corvel::Time::SetTimeScale(1);
  if (Pyx_ExecutionManager* execution = Execution()) execution->Stop();
  ZvScene_MainGame* scene = ZvScene_MainGame::Instance();
  // The hint was about the attempt being left; the blocks it outlined may stay.
  _hint.Hide(scene);
  SetActive(Popup_Hint.Root, false);
  switch (way) {
  case eAttemptExit::Retry:
  case eAttemptExit::FixProgram:
    PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
    PlayStageMusic();
    if (scene) {
      scene->RestartLevel(way == eAttemptExit::Retry ? eCodeBlocks::Clear : eCodeBlocks::Keep);
      scene->ResetClock();
    }
    SetActive(Popup_Retry.Root, false);
    break;
  case eAttemptExit::NextLevel: {
    const bool opened = scene && scene->OpenNextLevel();
    PlayStageMusic();
    PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
    if (scene) scene->ResetClock();
    // After the last level the popup stays, with its way back to the lobby.
    if (opened) SetActive(Popup_Result.Root, false);
    break;
  }
  case eAttemptExit::Close:
    if (ZvRoot* root = ZvRoot::Instance()) root->ChangeToLobby();
    Close();
    break;
  case eAttemptExit::ToLobby:
    if (ZvRoot* root = ZvRoot::Instance()) root->ChangeToLobby();
    break;
  }
}

// ----- pause

void ZvWindow_MainGame::OpenPausePopup(float delay) {
  StopMusic();
  // A second request while paused keeps the state from before the first,
  // so Continue still knows whether the program was playing.
  if (ZvNetDataCenter::GameState != eGameState::PopUp) prevstate = ZvNetDataCenter::GameState;
  if (prevstate == eGameState::Playing) ZvNetDataCenter::GameState = eGameState::PopUp;
  StartRoutine(ShowPausePopup(delay));
}

// Game time stands still while the pause popup is up: the clock, the
// program and the monsters wait for Continue.
Corvel::Routine ZvWindow_MainGame::ShowPausePopup(float delay) {
  if (delay > 0) co_await Corvel::WaitForSeconds(delay);
  PlayEffect(ZvRoot::CurrentSetting().ButtonClickSoundName);
  SetActive(Popup_Pause.Root, true);
  Corvel::Time::SetTimeScale(0);
}

void ZvWindow_MainGame::OnClickPuase_Continue() {
  Corvel::Time::SetTimeScale(1);
  const eGameState state = ZvNetDataCenter::GameState;
  if (prevstate == eGameState::Playing && state == eGameState::PopUp) {
    // Play brings the playing music and the Playing state back.
    if (Pyx_ExecutionManager* execution = Execution()) execution->Play();
  } else if (state != eGameState::Result) {
    PlayStageMusic();
  }
  prevstate = ZvNetDataCenter::GameState;
  SetActive(Popup_Pause.Root, false);
}

// ----- tutorial and story

void ZvWindow_MainGame::OnClick_Tutorial() {
  NPopup_Tutorial& t = Popup_Tutorial;
  switch (tutorialStep) {
  case 0:
    SetText(t.Button_Text, kNextLabel);
    SetActive(t.Tutorial_Step1, true);
    SetActive(t.Tutorial_Step2, false);
    SetActive(t.Button_Next, true);
    tutorialStep = 1;
    break;
  case 1:
    SetText(t.Button_Text, kDoneLabel);
    SetActive(t.Tutorial_Step1, false);
    SetActive(t.Tutorial_Step2, true);
    tutorialStep = 2;
    break;
  default:
    SetActive(t.Tutorial_Step1, false);
    SetActive(t.Tutorial_Step2, false);
    SetActive(t.Button_Next, false);
    tutorialStep = 0;
    break;
  }
}

void ZvWindow_MainGame::ShowStory(bool visible) { SetActive(Popup_Story.Story, visible); }

// A new story starts on its first page with the skip label, whatever the
// last story ended on.
void ZvWindow_MainGame::SetStoryInfo() {
  const std::int32_t last = ZvStoryPages::LastPage(ZvNetDataCenter::Stage());
  if (last < 0) return;
  MaxStoryCount = last;
  NowStoryCount = 0;
  SetText(Popup_Story.InGame_Skip, kSkipLabel);
  ShowStoryButtons();
}

// No 이전 on the first page and no 다음 on the last: a press there would
// do nothing.
void ZvWindow_MainGame::ShowStoryButtons() {
  SetActive(Popup_Story.Button_Prev, NowStoryCount > 0);
  SetActive(Popup_Story.Button_Next, NowStoryCount < MaxStoryCount);
}

void ZvWindow_MainGame::SetStoryText(std::int32_t stage, std::int32_t now) {
  if (const char* text = ZvStoryPages::Text(stage, now)) SetText(Popup_Story.InGame_Text, text);
}

void ZvWindow_MainGame::OnClick_Story_Next() {
  if (NowStoryCount < MaxStoryCount) ++NowStoryCount;
  SetText(Popup_Story.InGame_Skip, NowStoryCount == MaxStoryCount ? kDoneLabel : kSkipLabel);
  SetStoryText(ZvNetDataCenter::Stage(), NowStoryCount);
  ShowStoryButtons();
}

void ZvWindow_MainGame::OnClick_Story_Prev() {
  if (NowStoryCount > 0) --NowStoryCount;
  if (NowStoryCount != MaxStoryCount) SetText(Popup_Story.InGame_Skip, kSkipLabel);
  SetStoryText(ZvNetDataCenter::Stage(), NowStoryCount);
  ShowStoryButtons();
}

void ZvWindow_MainGame::OnClick_SkipStory() { SetActive(Popup_Story.Story, false); }

} // namespace Halvorn::Zarvo
