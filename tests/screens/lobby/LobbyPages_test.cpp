// The lobby's own pages pressed by a signed-in pupil with the pointer,
// against the bundled platform server on loopback: the stage popup's close
// leads back to the start panel, never to a sign-up form; the stage cards
// count their stars and each has its own picture; the level popup names its
// stage; 내 정보 shows the pupil and the stars per stage; 순위 lists the
// class by stars. A platform without the ranking route (a test server that
// answers 404) gets one plain line, and the rest of the lobby is unchanged.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/lobby/LobbyFixture.h"
#include "screens/lobby/ZvRankView.h"
#include "screens/lobby/ZvUserInfoView.h"
#include "support/TestHttpServer.h"

namespace {

using Corvel::Rect;

class LobbyPagesTest : public ZarvoTest::LobbyFixture {
protected:
  std::string TextAt(const std::string& path) const {
    Corvel::SceneObject* object = Find(path);
    Corvel::Text* text = object ? object->GetComponent<Corvel::Text>() : nullptr;
    return text ? text->GetText() : "(no text at " + path + ")";
  }
  bool ShownAt(const std::string& path) const {
    Corvel::SceneObject* object = Find(path);
    return object && object->ActiveInHierarchy();
  }
  static Rect RectOf(const Corvel::SceneObject* object) {
    return dynamic_cast<const Corvel::RectTransform*>(object->GetTransform())->WorldRect();
  }
  // A pupil of `grade` with the game's stars on the platform, signed in
  // through the panel's path and started: the lobby has the user info and
  // the stars, and shows the stage popup.
  void StartAs(const std::string& loginId, int grade, const std::string& stars = "") {
    auto* panel = Corvel::SceneObject::Create("LogInPanel")->AddComponent<ZarvoTest::RecordingLogInPanel>();
    panel->loginId = loginId;
    ASSERT_EQ(server.Store().AddPupil(loginId, grade, panel->password), ZarvoPlatform::AddPupilResult::Added);
    if (!stars.empty()) server.Store().MergeStarDocument(UserNo(loginId), nlohmann::json::parse(stars), 1);
    NetworkManager::AndroidLogin(false);
    Settle();
    ClickPath("StartButton");
    Settle();
    ASSERT_TRUE(NetworkManager::isLogin);
  }
  void AddClassmate(const std::string& loginId, int grade, const std::string& stars) {
    ASSERT_EQ(server.Store().AddPupil(loginId, grade, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    server.Store().MergeStarDocument(UserNo(loginId), nlohmann::json::parse(stars), 1);
  }
  // Every input field of the lobby that a pupil can see.
  std::vector<std::string> ShownFields() const {
    std::vector<std::string> shown;
    for (auto* field : Window()->Owner()->GetComponentsInChildren<Corvel::InputField>(Corvel::IncludeInactive::Yes)) {
      if (field->Owner()->ActiveInHierarchy()) shown.push_back(field->Owner()->Name());
    }
    return shown;
  }
  // "rank name stars" per shown row of the rank list.
  std::vector<std::string> RankRows() const {
    std::vector<std::string> rows;
    Corvel::Transform* list = Window()->RankPopup.ListViewRoot.Get();
    for (int i = 0; i < list->ChildCount(); ++i) {
      Corvel::SceneObject* row = list->GetChild(i)->Owner();
      auto part = [&](const char* name) { return row->FindChild(name)->GetComponent<Corvel::Text>()->GetText(); };
      rows.push_back(part("Rank") + " " + part("NickName") + " " + part("Stars"));
    }
    return rows;
  }
};

// Closing the stage popup still shows the popup below it, whose contents for
// a signed-in pupil are the lobby's start panel: no form to fill, and start
// answers the pointer at once.
TEST_F(LobbyPagesTest, ClosingTheStagePopupLeadsASignedInPupilBackToTheStartPanel) {
  BuildScenes();
  StartAs("mina", 3);
  ASSERT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  ClickPath("StagePopup/Panel/Close");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::SignUp));
  EXPECT_EQ(ShownFields(), std::vector<std::string>{});
  EXPECT_FALSE(ShownAt("SignUpPopup/Dim"));
  ClickPath("StartButton");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Stage));
  // 내 정보 and 순위 answer too.
  ClickPath("StagePopup/Panel/Close");
  ClickPath("Menu/UserInfo");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::UserInfo));
}

// Every popup's buttons stay clear of the lobby's menu (나가기 above all) at
// every window the game supports, and the stage popup's X closes it.
TEST_F(LobbyPagesTest, NoPopupButtonCoversTheMenuAtAnyWindowSize) {
  BuildScenes();
  const std::pair<int, int> sizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {800, 600}, {2560, 1080}};
  const Popup popups[] = {Popup::Stage, Popup::Level, Popup::UserInfo, Popup::Rank};
  for (const auto& [width, height] : sizes) {
    Corvel::Screen::SetSize(width, height);
    for (Popup popup : popups) {
      Window()->OpenPopup(popup);
      Step(2);
      Corvel::SceneObject* root = Window()->Popups()[static_cast<std::size_t>(popup)]->Root.Get();
      for (auto* button : root->GetComponentsInChildren<Corvel::Button>()) {
        for (const char* menu : {"Menu/UserInfo", "Menu/Rank", "Menu/Exit"}) {
          EXPECT_FALSE(RectOf(button->Owner()).Overlaps(RectOf(Find(menu))))
              << width << "x" << height << ": " << root->Name() << "/" << button->Owner()->Name() << " covers " << menu;
        }
      }
    }
    Window()->OpenPopup(Popup::Stage);
    Step();
    ClickPath("StagePopup/Panel/Close");
    EXPECT_FALSE(ShownAt("StagePopup")) << width << "x" << height;
    EXPECT_FALSE(Corvel::World::Current().IsQuitting());
  }
}

TEST_F(LobbyPagesTest, StageCardsCountTheirStarsAndTheLevelPopupNamesItsStage) {
  BuildScenes();
  StartAs("mina", 3, R"({"grade1":{"stage2":[3,2,1,0,3],"stage6":[3,3,3,3,3]}})");
  const char* counts[] = {"0 / 15", "9 / 15", "0 / 15", "0 / 15", "0 / 15", "15 / 15"};
  std::set<std::string> pictures;
  for (int stage = 1; stage <= 6; ++stage) {
    const std::string card = "StagePopup/Panel/Stage" + std::to_string(stage);
    EXPECT_EQ(TextAt(card + "/Stars/Count"), counts[stage - 1]) << card;
    pictures.insert(Find(card + "/Card")->GetComponent<Corvel::Image>()->Sprite());
  }
  EXPECT_EQ(pictures.size(), 6u);

  ClickPath("StagePopup/Panel/Stage2");
  EXPECT_EQ(TextAt("LevelPopup/Panel/Label"), "스테이지 2 · 레벨을 골라요");
  EXPECT_EQ(StarRows(), "*** **. *.. ... ***");
  ClickPath("LevelPopup/Panel/Close");
  ClickPath("StagePopup/Panel/Stage6");
  Step();
  EXPECT_EQ(TextAt("LevelPopup/Panel/Label"), "스테이지 6 · 레벨을 골라요");
}

TEST_F(LobbyPagesTest, MyInfoShowsTheNameTheGradeAndTheStarsOfEveryStage) {
  BuildScenes();
  StartAs("mina", 3, R"({"grade1":{"stage1":[3,3,3,1,0],"stage3":[2]}})");
  ClickPath("StagePopup/Panel/Close");
  ClickPath("Menu/UserInfo");
  ASSERT_EQ(ShownPopup(), static_cast<int>(Popup::UserInfo));
  const std::string panel = "UserInfoPopup/Panel/";
  EXPECT_EQ(TextAt(panel + "Name"), "이름: mina");
  EXPECT_EQ(TextAt(panel + "Grade"), "학년: 3학년");
  const char* stages[] = {"스테이지 1   10 / 15", "스테이지 2   0 / 15", "스테이지 3   2 / 15",
                          "스테이지 4   0 / 15",  "스테이지 5   0 / 15", "스테이지 6   0 / 15"};
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(TextAt(panel + "Stage" + std::to_string(stage)), stages[stage - 1]);
    EXPECT_TRUE(ShownAt(panel + "Stage" + std::to_string(stage)));
  }
  EXPECT_EQ(TextAt(panel + "Total"), "모은 별 12 / 90");
}

TEST_F(LobbyPagesTest, TheRankingListsTheClassByStarsWithThePupilsOwnRowMarked) {
  AddClassmate("joon", 3, R"({"grade1":{"stage1":[3,3,3]}})");
  AddClassmate("hana", 3, R"({"grade1":{"stage2":[1]}})");
  AddClassmate("seo", 4, R"({"grade1":{"stage1":[3,3,3,3,3]}})");
  BuildScenes();
  StartAs("mina", 3, R"({"grade1":{"stage1":[3,2]}})");
  ClickPath("StagePopup/Panel/Close");
  ClickPath("Menu/Rank");
  ASSERT_EQ(ShownPopup(), static_cast<int>(Popup::Rank));
  EXPECT_EQ(TextAt("RankPopup/Panel/Title"), "3학년 순위");
  Settle();
  EXPECT_EQ(RankRows(), (std::vector<std::string>{"1 joon 9", "2 mina 5", "3 hana 1"}));
  EXPECT_FALSE(ShownAt("RankPopup/Panel/ListView/Empty"));
  Corvel::Transform* list = Window()->RankPopup.ListViewRoot.Get();
  auto tint = [&](int row) { return list->GetChild(row)->Owner()->GetComponent<Corvel::Image>()->GetColor(); };
  EXPECT_NE(tint(1), tint(0)) << "the pupil's own row";
  EXPECT_EQ(tint(0), tint(2));

  // Shown again, the list is asked anew and holds each pupil once.
  ClickPath("RankPopup/Panel/Close");
  ClickPath("Menu/Rank");
  Settle();
  EXPECT_EQ(RankRows().size(), 3u);
}

TEST_F(LobbyPagesTest, AGuestIsToldItIsNotRankedAndSeesItsOwnPage) {
  BuildScenes();
  SignIn(true);
  ClickPath("StartButton");
  Settle();
  ASSERT_TRUE(NetworkManager::isGuestLogin);
  ClickPath("StagePopup/Panel/Close");
  ClickPath("Menu/Rank");
  Settle();
  EXPECT_EQ(TextAt("RankPopup/Panel/ListView/Empty"), Halvorn::Zarvo::ZvRankView::kGuest);
  EXPECT_EQ(RankRows(), std::vector<std::string>{});
  ClickPath("RankPopup/Panel/Close");
  ClickPath("Menu/UserInfo");
  EXPECT_EQ(TextAt("UserInfoPopup/Panel/Name"), "이름: 게스트");
  EXPECT_EQ(TextAt("UserInfoPopup/Panel/Grade"), Halvorn::Zarvo::ZvUserInfoView::kGuestNote);
}

// A school's own platform with the game's six routes and no ranking: one try,
// one plain line, and start, the stages and 내 정보 work as before.
TEST_F(LobbyPagesTest, APlatformWithoutTheRankingSaysSoAndTheLobbyGoesOn) {
  ZarvoTest::TestHttpServer school;
  school.On("/api/game/userInfo", [](const ZarvoTest::RecordedRequest&) {
    return ZarvoTest::TestReply{200, R"({"code":1,"error":"","data":{"userNo":"41","uuid":"key-41","isGuest":false}})"};
  });
  school.On("/api/game/get/prog/detail", [](const ZarvoTest::RecordedRequest&) {
    return ZarvoTest::TestReply{200, R"({"code":1,"error":"","data":{"progDetailContent":"{\"grade1\":{\"stage1\":[2]}}"}})"};
  });
  school.On("/api/game/over", [](const ZarvoTest::RecordedRequest&) { return ZarvoTest::TestReply{200, R"({"code":1})"}; });
  NetworkManager::Configure({school.BaseUrl(), "", "guest", "guest-pw", ""});
  NetworkManager::uuid = "key-41";
  BuildScenes();
  ClickPath("StartButton");
  Settle();
  ASSERT_TRUE(NetworkManager::isLogin);
  ClickPath("StagePopup/Panel/Close");
  ClickPath("Menu/Rank");
  Settle();
  EXPECT_EQ(TextAt("RankPopup/Panel/ListView/Empty"), Halvorn::Zarvo::ZvRankView::kNotOffered);
  EXPECT_EQ(TextAt("RankPopup/Panel/Title"), "순위");
  EXPECT_EQ(school.Hits("/api/game/rank"), 1);

  ClickPath("RankPopup/Panel/Close");
  ClickPath("Menu/UserInfo");
  // No name or grade from this platform: those lines are left out.
  EXPECT_FALSE(ShownAt("UserInfoPopup/Panel/Name"));
  EXPECT_FALSE(ShownAt("UserInfoPopup/Panel/Grade"));
  EXPECT_EQ(TextAt("UserInfoPopup/Panel/Stage1"), "스테이지 1   2 / 15");
  ClickPath("UserInfoPopup/Panel/Close");
  ClickPath("StartButton");
  ClickPath("StagePopup/Panel/Stage1");
  EXPECT_EQ(ShownPopup(), static_cast<int>(Popup::Level));
  EXPECT_EQ(StarRows(), "**. ... ... ... ...");
  EXPECT_EQ(school.Hits("/api/game/rank"), 1);
}

} // namespace
