// Each level's last program, kept for the pupil and given back by the
// canvas menu in one press, on the real scenes with the pointer: after
// leaving for the lobby, after starting over from the retry popup, and
// never to another pupil or in another level. The files stay in the
// pupil's own folder whatever the ID holds.
#include <gtest/gtest.h>

#include "blocks/editor/Pyx_UI_ContextMenu.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "game/scene/ZvLastProgram.h"
#include "game/scene/ZvLastProgramOffer.h"
#include "screens/window/GameWindowFixture.h"
#include "session/ZvNetData.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class LastProgram : public GameWindowFixture {
protected:
  // A right press and release on the canvas, below and beside the start
  // block, clear of every block.
  void OpenCanvasMenu() {
    const Corvel::Vector2 at = PupilHand::Corner(PupilHand::DefaultBlock()) + Corvel::Vector2{300, -300};
    Corvel::Input::QueueMousePosition(at);
    Corvel::Input::QueueMouseButton(Corvel::MouseButton::Right, true);
    Step();
    Corvel::Input::QueueMouseButton(Corvel::MouseButton::Right, false);
    Step(2);
  }
  static Corvel::SceneObject* Offer() {
    Corvel::SceneObject* menu = PupilHand::Editor().editor.envMenu->Owner();
    Corvel::Transform* restore = menu->GetTransform()->Find("Restore");
    return restore ? restore->Owner() : nullptr;
  }
  static bool MenuOpen() { return PupilHand::Editor().editor.envMenu->Owner()->ActiveInHierarchy(); }
  // 1-1 with its story closed and a move of `tiles` built.
  void BuildInFirstLevel(const std::string& tiles) {
    EnterLevel(1, 1);
    Press("Popup_Story/Panel/Button_Skip");
    BuildForwardProgram(tiles);
  }
  static std::vector<std::string> Program() { return PupilHand::ProgramUnderStart(); }

  enum class Way { HomeAndBack, StartOver };
  void LeaveAndComeBack(Way way) {
    if (way == Way::HomeAndBack) {
      Press("LobbyButton");
      Step(3);
      EnterLevel(1, 1);
      Press("Popup_Story/Panel/Button_Skip");
      return;
    }
    PressPlay();
    RunToEnd();
    StepSeconds(1.5f);
    Press("Popup_Retry/Panel/RetryButton");
    WaitForLevel();
  }
};

TEST_F(LastProgram, TheCanvasMenuBringsBackTheProgramLeftInTheLevelInOnePress) {
  const struct {
    const char* name;
    Way way;
  } cases[] = {
      {"home to the lobby and the level again", Way::HomeAndBack},
      {"played, failed and started over", Way::StartOver},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BuildInFirstLevel("3");
    LeaveAndComeBack(c.way);
    ASSERT_TRUE(Program().empty()) << "a level opens with an empty program";
    OpenCanvasMenu();
    ASSERT_TRUE(MenuOpen());
    ASSERT_NE(Offer(), nullptr);
    ASSERT_TRUE(Offer()->ActiveInHierarchy());
    Hand().ClickOn(Offer());
    EXPECT_EQ(Program(), std::vector<std::string>{"MoveForward 3"});
    EXPECT_FALSE(MenuOpen());
    // What came back plays as built.
    PressPlay();
    RunToEnd();
    EXPECT_EQ(Game()->LastFailure().reason, eFailReason::StoppedShort);
    ToLobby();
  }
}

TEST_F(LastProgram, AnotherLevelOrAnotherPupilIsOfferedNothing) {
  Data::NetUser().UserID = "mina";
  BuildInFirstLevel("3");
  ToLobby();
  const struct {
    const char* who;
    int level;
    bool offered;
  } cases[] = {{"mina", 2, false}, {"minsu", 1, false}, {"mina", 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " in 1-" + std::to_string(c.level));
    Data::NetUser().UserID = c.who;
    EnterLevel(1, c.level);
    if (c.level == 1) Press("Popup_Story/Panel/Button_Skip");  // only a stage's first level tells the story
    OpenCanvasMenu();
    ASSERT_TRUE(MenuOpen());
    EXPECT_EQ(Offer()->ActiveInHierarchy(), c.offered);
    PupilHand::Editor().editor.envMenu->OnClick_Cancel();
    ToLobby();
  }
}

// A canvas with nothing under its start block keeps the save it had.
TEST_F(LastProgram, AnEmptyCanvasDoesNotOverwriteTheLastProgram) {
  BuildInFirstLevel("4");
  ToLobby();
  EnterLevel(1, 1);
  ToLobby();  // left again with the empty canvas it opened with
  EnterLevel(1, 1);
  Press("Popup_Story/Panel/Button_Skip");
  OpenCanvasMenu();
  Hand().ClickOn(Offer());
  EXPECT_EQ(Program(), std::vector<std::string>{"MoveForward 4"});
}

TEST(LastProgramFile, EachPupilHasAFolderOfItsOwnInsideTheLastPrograms) {
  ZarvoTest::TempFolder data;
  Pyx_DataFolder::Set(data.Path());
  const std::filesystem::path root = data.Path() / "LastPrograms";
  const struct {
    const char* id;
    const char* folder;
  } cases[] = {
      {"", "guest"},
      {"mina", "u6d696e61"},
      {"../x", "u2e2e2f78"},
      {"/", "u2f"},
      {"민수", "uebafbcec8898"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ZvLastProgram::File(c.id, 2, 3), root / c.folder / "Level02-03.Pyx");
  }
  Pyx_DataFolder::Set({});
}

} // namespace
