// The level's title and goal line where a pupil chooses and plays it: under
// each button of the lobby's level popup for the stage chosen, and beside
// the board of the level being played, also after 다음 레벨.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Transform.h"
#include "game/scene/ZvMainGameRun.h"
#include "game/scene/ZvScene_MainGame.h"
#include "net/NetworkManager.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class LevelPopupTitles : public LobbyFixture {
protected:
  static std::string LobbyText(const std::string& path) {
    Corvel::SceneObject* found = PupilHand::FindInLobby(path);
    const Corvel::Text* text = found ? found->GetComponent<Corvel::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
  }
};

class LevelTitles : public GameWindowFixture {};

TEST_F(LevelPopupTitles, TheLevelPopupNamesEachLevelOfTheStageChosenAndItsGoal) {
  SignIn();
  BuildScenes();
  ClickPath("StartButton");
  Settle();
  const struct {
    int stage;
    const char* path;
    const char* title;
    const char* goal;
  } cases[] = {
      {2, "LevelPopup/Panel/Level1", "렉스가 나타났다", "렉스 앞에서 공격하기 블록으로 물리치자"},
      {2, "LevelPopup/Panel/Level4", "스칼을 조심해", "스칼은 물리칠 수 없어. 먼 길로 돌아가자"},
      {1, "LevelPopup/Panel/Level1", "첫 걸음", "앞으로 가기 블록 하나로 깃발까지 가자"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (ShownPopup() == static_cast<int>(Popup::Level)) ClickPath("LevelPopup/Panel/Close");
    ClickPath("StagePopup/Panel/Stage" + std::to_string(c.stage));
    ASSERT_EQ(ShownPopup(), static_cast<int>(Popup::Level));
    EXPECT_EQ(LobbyText(std::string(c.path) + "/Title"), c.title);
    EXPECT_EQ(LobbyText(std::string(c.path) + "/Goal"), c.goal);
  }
}

TEST_F(LevelTitles, TheLevelScreenShowsTheTitleAndGoalOfTheLevelPlayed) {
  EnterLevel(1, 1);
  EXPECT_EQ(TextOf(W()->LevelText.Title), "첫 걸음");
  EXPECT_EQ(TextOf(W()->LevelText.Goal), "앞으로 가기 블록 하나로 깃발까지 가자");
  Press("Popup_Story/Panel/Button_Skip");
  BuildForwardProgram("6");
  PressPlay();
  RunToEnd();
  NetworkManager::isGuestLogin = true;
  StepSeconds(2.5f);
  Press("Popup_Result/Panel/NextButton");
  WaitForLevel();
  EXPECT_EQ(TextOf(W()->Information.Level), "1-2");
  EXPECT_EQ(TextOf(W()->LevelText.Title), "오른쪽으로");
  EXPECT_EQ(TextOf(W()->LevelText.Goal), "오른쪽으로 돌아서 목적지까지 가자");
}

// A level of several boards names the board being played after its title,
// and the next board's number shows once the program has cleared the one
// before.
TEST_F(LevelTitles, ALevelOfSeveralBoardsSaysWhichBoardIsPlayed) {
  EnterLevel(4, 2);
  EXPECT_EQ(TextOf(W()->LevelText.Title), "만약 불이 있다면 · 판 1/3");
  ZvScene_MainGame* found = ZvScene_MainGame::Instance();
  ASSERT_NE(found, nullptr);
  ZvScene_MainGame& scene = *found;
  ZvMainGameRun::LoadProgram(scene, std::filesystem::path(ZARVO_TEST_DATA) / "solutions" / "Level04-02.Pyx");
  StepSeconds(0.1f);
  PressPlay();
  for (int i = 0; i < 60 * 30 && scene.Board() < 2; ++i) StepSeconds(1.0f / 60.0f);
  StepSeconds(0.1f);
  EXPECT_EQ(TextOf(W()->LevelText.Title), "만약 불이 있다면 · 판 2/3");
  EXPECT_EQ(TextOf(W()->Information.Level), "4-2");
}

} // namespace
