// The questions before a step a child cannot take back, pressed with the
// pointer on the real scenes and the real common popup: 🏠 in a level, and
// 나가기 in the lobby and the sign-in panel's X, which quit the game. 취소
// leaves everything as it was; 확인 takes the step.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "net/AskFirst.h"
#include "net/NetTypes.h"
#include "net/PopupManager.h"
#include "screens/lobby/ZvWindow_Lobby.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class AskBeforeLeaving : public GameWindowFixture {
protected:
  AskBeforeLeaving() {
    RegisterNetTypes();
    Corvel::Resources::InstantiateTemplate("05. Gui/PopupManager");
  }

  static PopupManager& Popup() { return *PopupManager::Instance(); }
  std::string Question() const { return Popup().message ? Popup().message->GetText() : "<none>"; }
  void Answer(const char* button) {
    Corvel::Transform* found = Popup().Owner()->GetTransform()->Find(std::string("PopupBox/Panel/Buttons/") + button);
    ASSERT_NE(found, nullptr) << button;
    Hand().ClickOn(found->Owner());
  }
  bool Quitting() const { return world->IsQuitting(); }
};

TEST_F(AskBeforeLeaving, HomeInALevelAsksAndOnlyYesLeavesForTheLobby) {
  EnterLevel(1, 2);
  BuildForwardProgram("2");
  Press("LobbyButton");
  ASSERT_TRUE(Popup().IsOpen());
  EXPECT_EQ(Question(), AskFirst::kLeaveLevel);
  Answer("Cancel");
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_TRUE(CurrentIs(Scene::kSceneName));
  EXPECT_EQ(PupilHand::ProgramUnderStart(), std::vector<std::string>{"MoveForward 2"});

  Press("LobbyButton");
  Answer("Confirm");
  Step(3);
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_TRUE(CurrentIs("ZvScene_Lobby"));
}

TEST_F(AskBeforeLeaving, QuittingFromTheLobbyOrTheSignInPanelAsksFirst) {
  Corvel::SceneObject* panel = ShowSignInPanel();
  ASSERT_NE(panel, nullptr);
  if (!CurrentIs("ZvScene_Lobby")) ToLobby();
  const struct {
    const char* name;
    std::function<void()> press;
  } cases[] = {
      {"나가기 in the lobby", [this] { ClickPath("Menu/Exit"); }},
      {"the sign-in panel's X", [this, panel] { Hand().ClickOn(panel->GetTransform()->Find("Panel/Exit")->Owner()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel->SetActive(std::string(c.name) == "the sign-in panel's X");
    Step();
    c.press();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_EQ(Question(), AskFirst::kQuitGame);
    Answer("Cancel");
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_FALSE(Quitting());
  }
  cases[1].press();
  Answer("Confirm");
  EXPECT_TRUE(Quitting());
}

// Escape in the lobby is the answer no to a question, and otherwise closes
// the popup on top the way its own button does: the level popup back to
// the stages, the stage popup, then my info or the ranking.
TEST_F(AskBeforeLeaving, EscapeInTheLobbyAnswersNoAndClosesThePopupOnTop) {
  using Halvorn::Zarvo::ePopupType;
  auto pressEscape = [this] {
    Corvel::Input::QueueKey(Corvel::KeyCode::Escape, true);
    Step(1);
    Corvel::Input::QueueKey(Corvel::KeyCode::Escape, false);
    Step(1);
  };
  Halvorn::Zarvo::ZvWindow_Lobby* lobby = Halvorn::Zarvo::ZvWindow_Lobby::Instance();
  ASSERT_NE(lobby, nullptr);
  auto shown = [lobby](ePopupType type) {
    const auto* popup = lobby->Popups()[static_cast<std::size_t>(type)];
    return popup->Root && popup->Root->ActiveInHierarchy();
  };
  ClickPath("Menu/Exit");
  ASSERT_TRUE(Popup().IsOpen());
  pressEscape();
  EXPECT_FALSE(Popup().IsOpen());
  EXPECT_FALSE(Quitting());

  lobby->OpenPopup(ePopupType::Stage);
  lobby->OpenPopup(ePopupType::Level);
  pressEscape();
  EXPECT_FALSE(shown(ePopupType::Level));
  EXPECT_TRUE(shown(ePopupType::Stage)) << "the level popup steps back to the stages";
  pressEscape();
  EXPECT_FALSE(shown(ePopupType::Stage));
  lobby->OpenPopup(ePopupType::Rank);
  pressEscape();
  EXPECT_FALSE(shown(ePopupType::Rank));
  EXPECT_FALSE(Quitting());
}

} // namespace
