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
#include "screens/lobby/ZvLobbyTypes.h"
#include "screens/lobby/ZvScene_Lobby.h"
#include "screens/lobby/ZvWindow_Lobby.h"
#include "session/ZvNetDataCenter.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"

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
    // The pupil's stars of stage 2: three, two, one, none, three.
    auto* stars = SceneObject::Create("StarDataManager")->AddComponent<StarDataManager>();
    StarDocument::Table table{};
    table[0][1] = {3, 2, 1, 0, 3};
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

} // namespace
