#pragma once
// Every screen and popup a pupil meets, opened one after the other on the
// real scenes from the lobby on; `look(name)` is called while each shows.
// The checks that read every label (they fit, they stand out) walk it.
#include <functional>
#include <string>

#include <fmt/format.h>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_UI_BlockContextMenu.h"
#include "blocks/editor/Pyx_UI_ContextMenu.h"
#include "net/NetTypes.h"
#include "net/PopupManager.h"
#include "screens/window/GameWindowFixture.h"

namespace ZarvoTest {

class ScreenTour : public GameWindowFixture {
protected:
  using Look = std::function<void(const std::string& screen)>;

  void TourTheLobby(const Look& look) {
    using Lobby = Halvorn::Zarvo::ZvWindow_Lobby;
    look("the lobby");
    struct Case {
      const char* name;
      std::function<void(Lobby&)> open;
    };
    const Case cases[] = {
        {"the sign-in popup", [](Lobby& l) { l.OpenPopup(Popup::Login); }},
        {"the sign-up popup", [](Lobby& l) { l.OpenPopup(Popup::SignUp); }},
        {"the stage popup", [](Lobby& l) { l.OnClickMain_StageSelection(); }},
        {"the level popup", [](Lobby& l) { l.OnClickStage_Select(6); }},
        {"my info", [](Lobby& l) { l.OnClickMain_UserInfo(); }},
        {"the ranking", [](Lobby& l) { l.OnClickMain_Rank(); }},
        {"the guide", [](Lobby& l) { l.OnClick_Ranking(); }},
    };
    // A long name, as a pupil may choose.
    NetworkManager::userName = "가나다라마바사아자차";
    NetworkManager::userGrade = 6;
    for (const Case& c : cases) {
      Lobby& lobby = *PupilHand::Lobby();
      lobby.CloseAllPopup();
      lobby.OnClick_CloseGuide();
      c.open(lobby);
      Settle();
      look(c.name);
    }
  }

  void TourTheStoryAndTheTutorial(const Look& look) {
    EnterLevel(1, 1);
    ASSERT_TRUE(Shown(W()->Popup_Story.Story));
    for (int page = 0; page < W()->MaxStoryCount; ++page) {
      look(fmt::format("story page {}", page + 1));
      W()->OnClick_Story_Next();
      Step();
    }
    W()->ShowStory(false);
    W()->OnClick_Tutorial();
    Step();
    look("the tutorial");
  }

  // The last level offers every block: each page of the palette in turn, by
  // its tab, with a program of blocks of each family on the canvas.
  void TourTheCodingScreen(const Look& look) {
    EnterLevel(6, 5);
    W()->ShowStory(false);
    Step();
    for (const char* kind : {"Repeat", "IfElse", "SetVariable", "Wait", "MoveForward", "SensorEggRescue"}) {
      DragIntoProgram(kind);
    }
    const auto& editor = PupilHand::Editor().editor;
    ASSERT_FALSE(editor.tabs.empty());
    for (std::size_t i = 0; i < editor.tabs.size(); ++i) {
      Hand().ClickOn(editor.tabs[i]->Owner());
      Step();
      look(fmt::format("level 6-5, palette tab {}", i + 1));
    }
    // The menus of the canvas and of a block, each opened with the right button.
    RightClickAt(*world, PupilHand::Corner(PupilHand::DefaultBlock()) + PupilHand::kGrip);
    ASSERT_TRUE(editor.blockMenu->IsOpen());
    look("level 6-5, a block's menu");
    Corvel::Input::QueueKey(Corvel::KeyCode::Escape, true);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Escape, false);
    Step();
    const Corvel::Rect canvas = editor.codeScroll->Owner()->GetComponent<Corvel::RectTransform>()->WorldRect();
    RightClickAt(*world, {canvas.XMax() - 200, canvas.YMin() + 200});
    ASSERT_TRUE(editor.envMenu->IsOpen());
    look("level 6-5, the canvas menu");
  }

  // The sign-in panel on a canvas of its own, as the splash shows it, and
  // the common popup asking before a level is left.
  void TourTheSignInAndTheQuestion(const Look& look) {
    RegisterNetTypes();
    Corvel::Resources::InstantiateTemplate("05. Gui/PopupManager");
    Corvel::SceneObject* panel = ShowSignInPanel();
    ASSERT_NE(panel, nullptr);
    Step();
    ASSERT_TRUE(panel->FindChild("Panel") && panel->FindChild("Panel")->ActiveInHierarchy());
    look("the sign-in panel");
    Corvel::Destroy(panel->Parent());
    EnterLevel(1, 2);
    Press("LobbyButton");
    ASSERT_TRUE(PopupManager::Instance() && PopupManager::Instance()->IsOpen());
    look("the question before leaving a level");
  }

  void TourThePopupsOfARun(const Look& look) {
    EnterLevel(2, 3);
    struct Case {
      const char* name;
      std::function<void()> open;
    };
    const Case cases[] = {
        {"the pause popup", [] { W()->OpenPausePopup(0); }},
        {"the fail popup", [] { W()->OpenRetryPopup(0); }},
        {"the clear popup", [] { W()->OpenLevelClearPopup(); }},
    };
    for (const Case& c : cases) {
      Data::GameState = State::Playing;
      c.open();
      StepSeconds(2.5f);
      look(c.name);
      W()->OnClickRetry_Close();
      Step(2);
    }
  }
};

} // namespace ZarvoTest
