// The common popup as it ships ("05. Gui/PopupManager"), pressed with the
// pointer: one message at a time, the cancel button only on request, the
// buttons run their actions and leave the popup open, and a closed popup
// forgets its actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "net/PopupManager.h"
#include "net/SignInFixture.h"

namespace {

class PopupManagerTest : public ZarvoTest::SignInFixture {
protected:
  PopupManagerTest() {
    Corvel::SceneObject* built = Corvel::Resources::InstantiateTemplate("05. Gui/PopupManager");
    popup = built ? built->GetComponent<PopupManager>() : nullptr;
    EXPECT_NE(popup, nullptr);
    // The sign-in panel of the fixture would sit under the popup's dim.
    panel->Owner()->SetActive(false);
    Step();
  }
  Corvel::SceneObject* Button(const char* name) const {
    return popup->Owner()->FindInDescendants(name);
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }

  PopupManager* popup = nullptr;
  std::vector<std::string> heard;
};

TEST_F(PopupManagerTest, StartsHiddenAndShowsOneMessageAtATime) {
  EXPECT_FALSE(popup->IsOpen());
  popup->PopupOpen(PopupButtons::ConfirmOnly, "종료시간이 되어 게임이 종료됩니다.", Note("first"), nullptr);
  popup->PopupOpen(PopupButtons::ConfirmAndCancel, "다른 메시지", Note("second"), Note("cancel"));
  EXPECT_EQ(popup->message->GetText(), "종료시간이 되어 게임이 종료됩니다.");
  EXPECT_FALSE(popup->cancelButton->ActiveSelf());
  ClickOn(Button("Confirm"));
  ClickOn(Button("Confirm"));
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
  EXPECT_TRUE(popup->IsOpen());
}

TEST_F(PopupManagerTest, TheCancelButtonShowsOnRequestAndRunsItsAction) {
  popup->PopupOpen(PopupButtons::ConfirmAndCancel, "그만할까요?", Note("confirm"), Note("cancel"));
  Step();  // the button row lays itself out at the end of the frame
  ASSERT_TRUE(popup->cancelButton->ActiveInHierarchy());
  ClickOn(popup->cancelButton.Get());
  EXPECT_EQ(heard, (std::vector<std::string>{"cancel"}));
}

TEST_F(PopupManagerTest, AClosedPopupForgetsItsActions) {
  popup->PopupOpen(PopupButtons::ConfirmOnly, "하나", Note("old"), nullptr);
  popup->ClosePopup();
  EXPECT_FALSE(popup->IsOpen());
  popup->PopupOpen(PopupButtons::ConfirmOnly, "둘", nullptr, nullptr);
  EXPECT_EQ(popup->message->GetText(), "둘");
  ClickOn(Button("Confirm"));
  EXPECT_TRUE(heard.empty());
}

TEST_F(PopupManagerTest, ASecondPopupInALaterSceneRemovesItselfAndTheFirstStays) {
  popup->PopupOpen(PopupButtons::ConfirmOnly, "첫 번째", nullptr, nullptr);
  world->ReplaceScene([] { Corvel::Resources::InstantiateTemplate("05. Gui/PopupManager"); });
  Step(2);
  EXPECT_EQ(world->FindObjectsOfType<PopupManager>(Corvel::IncludeInactive::Yes).size(), 1u);
  EXPECT_EQ(PopupManager::Instance(), popup);
  EXPECT_EQ(popup->message->GetText(), "첫 번째");
}

} // namespace

namespace {

// The server layer's fatal refusal at sign-in reaches the shipped popup,
// whose confirm button ends the game.
TEST_F(PopupManagerTest, AFatalSignInRefusalShowsThePopupAndConfirmQuits) {
  panel->Owner()->SetActive(true);
  Configure(platform.BaseUrl());
  platform.On("/api/game/login", [](const ZarvoTest::RecordedRequest&) {
    return ZarvoTest::TestReply{200, R"({"code":-2,"error":"점검 중입니다.","data":{}})"};
  });
  ClickOn(panel->guestButton->Owner());
  Settle();
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->message->GetText(), "점검 중입니다.");
  EXPECT_FALSE(popup->cancelButton->ActiveSelf());
  Step();
  ClickOn(Button("Confirm"));
  EXPECT_TRUE(world->IsQuitting());
}

} // namespace
