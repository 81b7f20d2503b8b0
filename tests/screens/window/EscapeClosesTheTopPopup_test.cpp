// Escape on the real main-game window, pressed as a pupil presses it:
// each popup closes as its own button closes it, the top one first, and an
// open menu of the coding screen takes the key before any popup.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "screens/window/GameWindowFixture.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class EscapeClosesTheTopPopup : public GameWindowFixture {
public:
  // What the table's rows do to open their popup.
  using GameWindowFixture::EnterLevel;
  using GameWindowFixture::Press;
  using GameWindowFixture::PressPlay;
  using GameWindowFixture::RunToEnd;
  using GameWindowFixture::StepSeconds;

protected:
  void Escape() {
    Corvel::Input::QueueKey(Corvel::KeyCode::Escape, true);
    Step();
    Corvel::Input::QueueKey(Corvel::KeyCode::Escape, false);
    Step();
  }
};

struct PopupCase {
  const char* name;
  void (*open)(EscapeClosesTheTopPopup&);
  Corvel::Ref<Corvel::SceneObject> (*popup)();
};

void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.name; }

class EachPopup : public EscapeClosesTheTopPopup, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(EachPopup, ClosesAsItsOwnButtonClosesIt) {
  const PopupCase& c = GetParam();
  c.open(*this);
  ASSERT_TRUE(Shown(c.popup())) << c.name << " did not open";
  Escape();
  EXPECT_FALSE(Shown(c.popup())) << c.name << " stayed open";
  EXPECT_EQ(Corvel::Time::timeScale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachPopup,
    ::testing::Values(
        PopupCase{"story", [](EscapeClosesTheTopPopup& hand) { hand.EnterLevel(1, 1); },
                  [] { return ZvWindow_MainGame::Instance()->Popup_Story.Story; }},
        PopupCase{"tutorial",
                  [](EscapeClosesTheTopPopup& hand) {
                    hand.EnterLevel(1, 2);
                    hand.Press("TutorialButton");
                  },
                  [] { return ZvWindow_MainGame::Instance()->Popup_Tutorial.Tutorial_Step1; }},
        PopupCase{"pause",
                  [](EscapeClosesTheTopPopup& hand) {
                    hand.EnterLevel(1, 2);
                    hand.Press("PauseButton");
                  },
                  [] { return ZvWindow_MainGame::Instance()->Popup_Pause.Root; }},
        PopupCase{"retry",
                  [](EscapeClosesTheTopPopup& hand) {
                    hand.EnterLevel(1, 2);
                    hand.PressPlay();
                    hand.RunToEnd();
                    hand.StepSeconds(1.1f);
                  },
                  [] { return ZvWindow_MainGame::Instance()->Popup_Retry.Root; }}),
    [](const auto& row) { return std::string(row.param.name); });

// The canvas menu, open over the coding screen when the pause popup comes
// up: Escape closes the menu only, the next one the popup.
TEST_F(EscapeClosesTheTopPopup, AnOpenMenuTakesEscapeBeforeAnyPopup) {
  EnterLevel(1, 2);
  const Pyx_EditorScene& editor = PupilHand::Editor().editor;
  Corvel::Input::QueueMousePosition(CentreOf(editor.codeScroll->Owner()) + Corvel::Vector2{0, -250});
  Corvel::Input::QueueMouseButton(Corvel::MouseButton::Right, true);
  Step();
  Corvel::Input::QueueMouseButton(Corvel::MouseButton::Right, false);
  Step();
  ASSERT_TRUE(editor.menus->IsActive());
  W()->OpenPausePopup(0);
  Step();
  ASSERT_TRUE(Shown(W()->Popup_Pause.Root));
  Escape();
  EXPECT_FALSE(editor.menus->IsActive());
  EXPECT_TRUE(Shown(W()->Popup_Pause.Root)) << "the menu's Escape also closed the popup";
  Escape();
  EXPECT_FALSE(Shown(W()->Popup_Pause.Root));
}

// With no popup open Escape stops a run; with the pause popup over the run
// it only closes the popup, and the run goes on.
TEST_F(EscapeClosesTheTopPopup, WithNoPopupOpenEscapeStopsTheRun) {
  EnterLevel(1, 2);
  Hand().BuildForwardProgram("4");
  PressPlay();
  Step(5);
  ASSERT_FALSE(Pyx_EditingRule::MayEditProgram());
  W()->OpenPausePopup(0);
  Step();
  ASSERT_TRUE(Shown(W()->Popup_Pause.Root));
  Escape();
  EXPECT_FALSE(Shown(W()->Popup_Pause.Root));
  EXPECT_FALSE(Pyx_EditingRule::MayEditProgram()) << "the Escape that closed the popup also stopped the run";
  Escape();
  EXPECT_TRUE(Pyx_EditingRule::MayEditProgram());
}

} // namespace
