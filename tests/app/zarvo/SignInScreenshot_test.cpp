// What a pupil sees first: `zarvo` on a fresh machine (settings, data and
// logs in a temporary folder), run offscreen through the splash, shows the
// sign-in panel. The same scene built headless at the same size says where
// each part lies; the picture must show the green sign-in button, the blue
// guest button and eye, the cream panel and the dimmed lobby around it.
// The PNG stays in <build>/screenshots/ to be looked at. The layout itself
// is checked at the sizes the game supports: every target at least 48 px
// on a 1080p screen, the whole panel on screen from 1280 × 720 to 4K.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/LogInPanel.h"
#include "StartFixture.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"

namespace {

using Corvel::Rect;
using Corvel::Vector2;
using ZarvoTest::Picture;
using ZarvoTest::Rgb;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Half a second in, a second held, half a second out, and a few frames of
// the main scene.
constexpr int kFrames = 140;

class SignInLayoutTest : public ZarvoTest::StartFixture {
protected:
  LogInPanel* ShowPanel(int width, int height) {
    Corvel::Screen::SetSize(width, height);
    EXPECT_TRUE(Begin(std::nullopt, ZarvoApp::GameStart::kMainScene));
    Step(2);
    return world->FindObjectOfType<LogInPanel>();
  }
  static Rect RectOf(const Corvel::SceneObject* object) {
    return dynamic_cast<Corvel::RectTransform*>(object->GetTransform())->WorldRect();
  }
};

TEST_F(SignInLayoutTest, EveryTargetIsLargeEnoughToTouchAt1080p) {
  LogInPanel* panel = ShowPanel(1920, 1080);
  ASSERT_NE(panel, nullptr);
  int targets = 0;
  for (const auto* button : panel->Owner()->GetComponentsInChildren<Corvel::Button>()) {
    const Rect r = RectOf(button->Owner());
    EXPECT_GE(std::min(r.width, r.height), 48.0f) << button->Owner()->Name();
    ++targets;
  }
  for (const auto* field : panel->Owner()->GetComponentsInChildren<Corvel::InputField>()) {
    EXPECT_GE(RectOf(field->Owner()).height, 48.0f) << field->Owner()->Name();
    ++targets;
  }
  // Sign in, guest, eye, exit, language; id and password.
  EXPECT_EQ(targets, 7);
}

TEST_F(SignInLayoutTest, ThePanelFitsEveryScreenFrom720pTo4K) {
  for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{3840, 2160},
                                      std::pair{1024, 768}}) {
    world = std::make_unique<Corvel::World>();
    if (start) start->End();
    LogInPanel* panel = ShowPanel(width, height);
    ASSERT_NE(panel, nullptr);
    const Rect box = RectOf(panel->Owner()->FindChild("Panel"));
    const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
    EXPECT_TRUE(screen.Contains(box.Min()) && screen.Contains(box.Max() - Vector2{1, 1})) << width << "x" << height;
    // The buttons stay apart and inside the panel.
    const Rect login = RectOf(panel->loginButton->Owner());
    const Rect guest = RectOf(panel->guestButton->Owner());
    EXPECT_FALSE(login.Overlaps(guest)) << width;
    EXPECT_TRUE(box.Contains(login.Min()) && box.Contains(guest.Max())) << width;
  }
}

class SignInScreenshotTest : public SignInLayoutTest {
protected:
  static void SetUpTestSuite() {
    home = new ZarvoTest::TempFolder();
    shot = ZarvoTest::RunShot("sign-in-panel", [](const std::string& png, const std::string& log) {
      const std::string zarvo = std::string(ZARVO_BINARY_DIR) + "/app/zarvo";
      const std::string env = "XDG_CONFIG_HOME='" + (home->Path() / "config").string() + "' XDG_DATA_HOME='" +
                              (home->Path() / "data").string() + "' XDG_STATE_HOME='" +
                              (home->Path() / "state").string() + "' SDL_VIDEODRIVER=offscreen ";
      const std::string args = " --mute --width " + std::to_string(kWidth) + " --height " + std::to_string(kHeight) +
                               " --frames " + std::to_string(kFrames) + " --screenshot '" + png + "' > '" + log +
                               "' 2>&1";
      return std::system((env + "'" + zarvo + "'" + args).c_str());
    });
  }
  static void TearDownTestSuite() {
    delete home;
    home = nullptr;
  }

  static inline ZarvoTest::TempFolder* home = nullptr;
  static inline ZarvoTest::ShotRun shot;
};

bool Greenish(Rgb c) { return c.g > c.r + 0.1 && c.g > c.b + 0.1; }
bool Blueish(Rgb c) { return c.b > c.r + 0.2 && c.b > c.g; }

TEST_F(SignInScreenshotTest, ShowsThePanelWithItsButtonsOnTheDimmedScreen) {
  ASSERT_EQ(shot.status, 0);
  ASSERT_TRUE(shot.loaded) << shot.png;
  ASSERT_EQ(shot.picture.Width(), kWidth);
  LogInPanel* panel = ShowPanel(kWidth, kHeight);
  ASSERT_NE(panel, nullptr);
  // Left of each label, on the button's face.
  auto face = [](const Rect& r) { return Vector2{r.x + r.width * 0.1f, r.y + r.height * 0.55f}; };
  EXPECT_TRUE(Greenish(shot.picture.At(face(RectOf(panel->loginButton->Owner())))));
  EXPECT_TRUE(Blueish(shot.picture.At(face(RectOf(panel->guestButton->Owner())))));
  EXPECT_TRUE(Blueish(shot.picture.At(face(RectOf(panel->viewPassword->Owner())))));
  // The hidden error line's place is bare panel: cream.
  const Rgb cream = shot.picture.At(RectOf(panel->errorObject.Get()).Center());
  EXPECT_GT(cream.Brightness(), 2.7);
  EXPECT_GT(cream.r, cream.b);
  // Around the panel the lobby shows through the dimmed screen: its grass
  // (2.0 bright) and sky (2.6) at half their brightness or less.
  EXPECT_LT(shot.picture.At({10, 10}).Brightness(), 1.0);
  EXPECT_LT(shot.picture.At({kWidth - 10.0f, kHeight - 10.0f}).Brightness(), 1.3);
  EXPECT_GT(shot.picture.At({kWidth - 10.0f, kHeight - 10.0f}).b, shot.picture.At({10, 10}).b);
  // The title "로그인" is dark text on the cream panel.
  const Rect title = RectOf(panel->Owner()->FindInDescendants("Title"));
  double darkest = 3;
  for (float x = title.x; x < title.XMax(); x += 2) {
    darkest = std::min(darkest, shot.picture.At({x, title.Center().y}).Brightness());
  }
  EXPECT_LT(darkest, 1.0);
}

} // namespace
