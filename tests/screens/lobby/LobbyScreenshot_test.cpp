// The lobby drawn in a real offscreen window: the level popup with the
// pupil's stars of stage 2 (three, two, one, none, three) on the five level
// buttons, and the sign-up popup with its labelled fields. The PNGs are kept
// in the build folder's screenshots/ to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/asset/HAssetManager.h"
#include "framework/window/HWindow_base.h"
#include "net/NetworkManager.h"
#include "net/StarActiveManager.h"
#include "net/StarDataManager.h"
#include "engine/http/Http.h"
#include "server/PlatformStore.h"
#include "screens/lobby/ZvLobbyTypes.h"
#include "screens/lobby/ZvScene_Lobby.h"
#include "screens/lobby/ZvWindow_Lobby.h"
#include "session/ZvNetDataCenter.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"
#include "support/StepUntil.h"
#include "support/TestPlatformServer.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using Halvorn::Zarvo::ZvWindow_Lobby;

class LobbyScreenshotTest : public ::testing::Test {
protected:
  void SetUp() override {
    Log::SetConsoleEnabled(false);
    world = std::make_unique<World>();
    RegisterEngineTypes();
    Halvorn::Zarvo::RegisterLobbyTypes();
    Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::CorvelResources);
    Halvorn::HWindow_base::GuiPath = "05. Gui/";
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    NetworkManager::ResetSession();
  }
  void TearDown() override {
    world.reset();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    Screen::Reset();
    Log::SetConsoleEnabled(true);
  }

  // The lobby with `open` done to its window, drawn for a few frames into
  // `png`; `look` then reads places off the window while it still stands.
  int Draw(const std::string& png, const std::function<void(ZvWindow_Lobby&)>& open,
           const std::function<void(ZvWindow_Lobby&)>& look) {
    Desktop::DesktopApp app(ScreenshotOptions(kWidth, kHeight, png));
    if (!app.Open()) return -1;
    // The pupil's stars of stage 2: three, two, one, none, three (and two more
// in stage 1 for 내 정보).
    auto* stars = SceneObject::Create("StarDataManager")->AddComponent<StarDataManager>();
    StarDocument::Table table{};
    table[0][1] = {3, 2, 1, 0, 3};
    table[0][0] = {1, 1, 0, 0, 0};
    stars->SetStarDatas(table);
    SceneObject* scene = Resources::InstantiateTemplate("04. Scenes/ZvScene_Lobby");
    if (!scene) return -2;
    world->StepFrames(1);
    NetworkManager::isLogin = true;
    open(*ZvWindow_Lobby::Instance());
    const int status = app.Run(*world);
    look(*ZvWindow_Lobby::Instance());
    return status;
  }
  static Rect RectOf(const SceneObject* object) { return object->GetComponent<RectTransform>()->WorldRect(); }
  // The darkest pixel along the middle of the left `share` of `r`.
  static double Darkest(const Picture& picture, const Rect& r, float share) {
    double least = 3;
    for (float x = r.x; x < r.x + r.width * share; x += 1) least = std::min(least, picture.At({x, r.Center().y}).Brightness());
    return least;
  }

  std::unique_ptr<World> world;
};

bool IsGold(Rgb c) { return c.r > 0.85 && c.g > 0.55 && c.b < 0.45; }
bool IsGrey(Rgb c) { return std::abs(c.r - c.b) < 0.12 && c.r > 0.6 && c.r < 0.97; }

TEST_F(LobbyScreenshotTest, TheLevelPopupShowsEarnedStarsGoldAndTheOthersGrey) {
  const std::string png = ScreenshotFile("lobby_level_popup.png");
  std::vector<Vector2> starCentres;
  const int status = Draw(
      png, [](ZvWindow_Lobby& lobby) { lobby.OnClickStage_Select(2); },
      [&](ZvWindow_Lobby& lobby) {
        auto* view = lobby.LevelPopup.Root.Get()->GetComponent<StarActiveManager>();
        for (const auto& star : view->LevelStars) starCentres.push_back(RectOf(star.Get()->Owner()).Center());
      });
  ASSERT_EQ(status, 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  EXPECT_EQ(picture.Width(), kWidth);
  EXPECT_EQ(picture.Height(), kHeight);
  ASSERT_EQ(starCentres.size(), 15u);
  // Stage 2's table, star by star: 3, 2, 1, 0 and 3 earned.
  const char* expected = "*** **. *.. ... ***";
  std::string seen;
  for (std::size_t i = 0; i < starCentres.size(); ++i) {
    const Rgb c = picture.At(starCentres[i]);
    seen += IsGold(c) ? "*" : IsGrey(c) ? "." : "?";
    if (i % 3 == 2 && i + 1 < starCentres.size()) seen += " ";
  }
  EXPECT_EQ(seen, expected) << "see " << png;
}

bool IsGreen(Rgb c) { return c.g > c.r + 0.1 && c.g > c.b + 0.1; }
bool IsRed(Rgb c) { return c.r > c.g + 0.25 && c.r > c.b + 0.25; }
bool IsWhite(Rgb c) { return c.Brightness() > 2.7; }

// The sign-up popup as closing the stage popup shows it to a pupil not
// signed in, a password typed:
// white fields with dark captions, the password as dark stars, the green way
// on to the stages, the red close button, and the dimmed lobby around.
TEST_F(LobbyScreenshotTest, TheSignUpPopupShowsItsLabelledFieldsAndButtons) {
  const std::string png = ScreenshotFile("lobby_signup_popup.png");
  struct Places {
    std::vector<Rect> fields;
    Rect password, passwordLabel, stages, close, panel;
  } at;
  const int status = Draw(
      png,
      [](ZvWindow_Lobby& lobby) {
        // The form is for a pupil not signed in yet.
        NetworkManager::isLogin = false;
        lobby.OnClickMain_StageSelection();
        lobby.OnClickStage_Close();
        lobby.SignUpPopup.Password.Get()->SetText("dino7");
      },
      [&](ZvWindow_Lobby& lobby) {
        const ZvWindow_Lobby::NSignUpPopup& popup = lobby.SignUpPopup;
        for (const auto* field : {popup.UserID.Get(), popup.NickName.Get(), popup.Password.Get(),
                                  popup.CheckPassword.Get(), popup.EMail.Get()}) {
          at.fields.push_back(RectOf(field->Owner()));
        }
        at.password = RectOf(popup.Password.Get()->TextComponent()->Owner());
        SceneObject* panel = popup.SingupPanel.Get();
        at.passwordLabel = RectOf(panel->FindChild("PasswordLabel"));
        at.stages = RectOf(panel->FindChild("StageSelection"));
        at.close = RectOf(panel->FindChild("Close"));
        at.panel = RectOf(panel);
      });
  ASSERT_EQ(status, 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  ASSERT_EQ(at.fields.size(), 5u);
  // Each field's right end is bare white (captions and hints sit left).
  for (const Rect& field : at.fields) {
    EXPECT_TRUE(IsWhite(picture.At({field.XMax() - field.width * 0.05f, field.Center().y}))) << "see " << png;
  }
  // Dark ink across the start of the password's text and its caption.
  auto darkest = [&](const Rect& r, float share) {
    double least = 3;
    for (float x = r.x; x < r.x + r.width * share; x += 1) {
      least = std::min(least, picture.At({x, r.Center().y}).Brightness());
    }
    return least;
  };
  EXPECT_LT(darkest(at.password, 0.2f), 1.2) << "the password's stars; see " << png;
  EXPECT_LT(darkest(at.passwordLabel, 0.5f), 1.2) << "the caption; see " << png;
  auto face = [](const Rect& r) { return Vector2{r.x + r.width * 0.08f, r.y + r.height * 0.55f}; };
  EXPECT_TRUE(IsGreen(picture.At(face(at.stages)))) << "see " << png;
  EXPECT_TRUE(IsRed(picture.At(face(at.close)))) << "see " << png;
  // Outside the panel the lobby is dimmed: darker than the panel's cream.
  const Rgb corner = picture.At({8, kHeight - 8.0f});
  const Rgb cream = picture.At({at.panel.x + 40, at.panel.Center().y});
  EXPECT_LT(corner.Brightness(), cream.Brightness() - 1.0) << "see " << png;
}

// 내 정보 for mina of grade 3: her name and grade, the six stages' stars
// and the total, dark on the cream panel.
TEST_F(LobbyScreenshotTest, MyInfoShowsThePupilAndTheStarsOfEveryStage) {
  const std::string png = ScreenshotFile("lobby_my_info.png");
  std::vector<Rect> lines;
  std::vector<std::string> texts;
  const int status = Draw(
      png,
      [](ZvWindow_Lobby& lobby) {
        NetworkManager::userName = "mina";
        NetworkManager::userGrade = 3;
        lobby.OnClickMain_UserInfo();
      },
      [&](ZvWindow_Lobby& lobby) {
        SceneObject* panel = lobby.UserInfoPopup.Root.Get()->FindChild("Panel");
        for (const char* name : {"Name", "Grade", "Stage1", "Stage2", "Stage3", "Stage4", "Stage5", "Stage6", "Total"}) {
          lines.push_back(RectOf(panel->FindChild(name)));
          texts.push_back(panel->FindChild(name)->GetComponent<Text>()->GetText());
        }
      });
  ASSERT_EQ(status, 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  EXPECT_EQ(texts, (std::vector<std::string>{"이름: mina", "학년: 3학년", "스테이지 1   2 / 15", "스테이지 2   9 / 15",
                                             "스테이지 3   0 / 15", "스테이지 4   0 / 15", "스테이지 5   0 / 15",
                                             "스테이지 6   0 / 15", "모은 별 11 / 90"}));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LT(Darkest(picture, lines[i], 0.9f), 1.2) << texts[i] << "; see " << png;
  }
}

// 순위 for mina of grade 3, asked of a real platform server: three rows by
// stars, hers in gold, each with its gold star.
TEST_F(LobbyScreenshotTest, TheRankingShowsTheClassWithThePupilsOwnRowInGold) {
  const std::string png = ScreenshotFile("lobby_ranking.png");
  TestPlatformServer platform;
  platform.ConfigureNetwork();
  for (const auto& [name, stars] : {std::pair{"joon", R"({"grade1":{"stage1":[3,3,3],"stage2":[2]}})"},
                                    std::pair{"mina", R"({"grade1":{"stage1":[3,2,1]}})"},
                                    std::pair{"hana", R"({"grade1":{"stage1":[1]}})"}}) {
    ASSERT_EQ(platform.Store().AddPupil(name, 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    platform.Store().MergeStarDocument(platform.Store().FindPupil(name)->userNo, nlohmann::json::parse(stars), 1);
  }
  std::vector<Rect> rows, icons;
  int count = 0;
  const int status = Draw(
      png,
      [&](ZvWindow_Lobby& lobby) {
        NetworkManager::uuid = *platform.Store().SignIn("mina", "hunter2", 0, 4'000'000'000);
        NetworkManager::userName = "mina";
        NetworkManager::userGrade = 3;
        lobby.OnClickMain_Rank();
        // The answer is in before the frames are drawn.
        StepUntil(*world, [&] { return Corvel::Http::Pending() == 0 && lobby.RankPopup.ListViewRoot->ChildCount() > 0; });
        world->StepFrames(2);
      },
      [&](ZvWindow_Lobby& lobby) {
        Transform* list = lobby.RankPopup.ListViewRoot.Get();
        count = list->ChildCount();
        for (int i = 0; i < count; ++i) {
          rows.push_back(RectOf(list->GetChild(i)->Owner()));
          icons.push_back(RectOf(list->GetChild(i)->Owner()->FindChild("StarIcon")));
        }
      });
  platform.Stop();
  ASSERT_EQ(status, 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  ASSERT_EQ(count, 3);
  auto left = [](const Rect& r) { return Vector2{r.x + 60, r.Center().y + r.height * 0.3f}; };
  auto goldish = [](Rgb c) { return c.r > 0.85 && c.g > 0.7 && c.b < 0.65; };
  EXPECT_FALSE(goldish(picture.At(left(rows[0])))) << "joon's row; see " << png;
  EXPECT_TRUE(goldish(picture.At(left(rows[1])))) << "mina's own row; see " << png;
  EXPECT_FALSE(goldish(picture.At(left(rows[2])))) << "hana's row; see " << png;
  for (const Rect& icon : icons) EXPECT_TRUE(IsGold(picture.At(icon.Center()))) << "see " << png;
  for (const Rect& row : rows) EXPECT_LT(Darkest(picture, row, 0.5f), 1.2) << "the rank and the name; see " << png;
}

// The stage popup: six cards, each its own picture (no two alike at the
// card's sky), each with its star count on a dark badge.
TEST_F(LobbyScreenshotTest, TheStageCardsEachHaveTheirOwnPictureAndStarCount) {
  const std::string png = ScreenshotFile("lobby_stage_popup.png");
  std::vector<Rect> cards, badges;
  const int status = Draw(
      png, [](ZvWindow_Lobby& lobby) { lobby.OnClickMain_StageSelection(); },
      [&](ZvWindow_Lobby& lobby) {
        SceneObject* panel = lobby.StagePopup.Root.Get()->FindChild("Panel");
        for (int stage = 1; stage <= 6; ++stage) {
          SceneObject* card = panel->FindChild("Stage" + std::to_string(stage));
          cards.push_back(RectOf(card->FindChild("Card")));
          badges.push_back(RectOf(card->FindChild("Stars")));
        }
      });
  ASSERT_EQ(status, 0) << "no offscreen window here";
  Picture picture;
  ASSERT_TRUE(picture.Load(png)) << png;
  ASSERT_EQ(cards.size(), 6u);
  // Each card read at a grid of points clear of the badge: sky, land and
  // what stands on it.
  auto grid = [&](const Rect& card) {
    std::vector<Rgb> points;
    for (float fx : {0.15f, 0.35f, 0.55f, 0.75f})
      for (float fy : {0.2f, 0.45f, 0.7f}) points.push_back(picture.At({card.x + card.width * fx, card.y + card.height * fy}));
    return points;
  };
  for (std::size_t a = 0; a < cards.size(); ++a) {
    for (std::size_t b = a + 1; b < cards.size(); ++b) {
      const std::vector<Rgb> one = grid(cards[a]), other = grid(cards[b]);
      double apart = 0;
      for (std::size_t i = 0; i < one.size(); ++i) apart += Distance(one[i], other[i]);
      EXPECT_GT(apart, 1.0) << "stages " << a + 1 << " and " << b + 1 << "; see " << png;
    }
  }
  for (const Rect& badge : badges) {
    EXPECT_LT(picture.At({badge.XMax() - 8, badge.Center().y}).Brightness(), 1.2) << "the dark badge; see " << png;
  }
}

} // namespace
