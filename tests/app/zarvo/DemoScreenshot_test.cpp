// `zarvo --demo --screenshot` renders the demo offscreen, and the picture
// shows what the demo's models say it must: the same scene is built headless
// here and stepped the same fixed frames, so the camera and the canvas tell
// where each tile, the Korean greeting and the button are on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/zarvo/DemoBoard.h"
#include "app/zarvo/DemoCanvas.h"
#include "app/zarvo/DemoScene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoDemo;
using namespace ZarvoTest;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 30;

class DemoScreenshotTest : public WorldFixture {
protected:
  static void SetUpTestSuite() {
    shot = RunShot("demo", [](const std::string& png, const std::string& log) {
      return RunZarvo("--demo --mute --width " + std::to_string(kWidth) + " --height " + std::to_string(kHeight) +
                          " --frames " + std::to_string(kFrames) + " --screenshot '" + png + "'",
                      log);
    });
  }

  DemoScreenshotTest() {
    Screen::SetSize(kWidth, kHeight);
    RegisterEngineTypes();
    scene = DemoScene::Build();
    Step(kFrames);
  }
  ~DemoScreenshotTest() override { Screen::Reset(); }

  static Rect RectOf(const Component* component) {
    return component->Owner()->GetComponent<RectTransform>()->WorldRect();
  }
  // Covered by one of the canvas's panels.
  bool HiddenByUi(Vector2 point) const {
    for (const char* panel : {"Demo Canvas/Controls", "Demo Canvas/List"}) {
      SceneObject* object = world->Find(panel);
      if (object && object->GetComponent<RectTransform>()->WorldRect().Contains(point)) return true;
    }
    return false;
  }

  static inline ShotRun shot;
  DemoScene scene;
};

TEST_F(DemoScreenshotTest, ThePictureIsWrittenAtTheWindowSize) {
  ASSERT_TRUE(shot.loaded) << "zarvo exited with " << shot.status << ":\n" << shot.output;
  EXPECT_EQ(shot.picture.Width(), kWidth);
  EXPECT_EQ(shot.picture.Height(), kHeight);
}

// The colours tiles of a kind come in (grass has two, in a checker).
std::vector<Rgb> KindColours(DemoTile kind) {
  std::vector<Rgb> colours;
  for (int z = 0; z < DemoBoard::kSize; ++z) {
    for (int x = 0; x < DemoBoard::kSize; ++x) {
      if (DemoBoard::TileAt(x, z) == kind) colours.push_back(ToRgb(DemoBoard::TileColor(x, z)));
    }
  }
  return colours;
}

double NearestChroma(Rgb seen, const std::vector<Rgb>& colours) {
  double best = 1e9;
  for (Rgb c : colours) best = std::min(best, ChromaDistance(seen, c));
  return best;
}

// Every tile's top face shows its kind's colour (grass, path, water, goal)
// where the camera says the tile is, and no other kind's.
TEST_F(DemoScreenshotTest, TilesShowTheirColoursWhereTheCameraSeesThem) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  Camera* camera = scene.camera.Get();
  ASSERT_NE(camera, nullptr);
  const DemoTile kinds[] = {DemoTile::Grass, DemoTile::Path, DemoTile::Water, DemoTile::Start, DemoTile::Goal};
  int checked = 0;
  for (int z = 0; z < DemoBoard::kSize; ++z) {
    for (int x = 0; x < DemoBoard::kSize; ++x) {
      DemoTile own = DemoBoard::TileAt(x, z);
      if (own == DemoTile::Start) continue;  // the dinosaur stands on it
      Vector3 screen = camera->WorldToScreenPoint(DemoBoard::TileTop(x, z));
      Vector2 point{screen.x, screen.y};
      if (!shot.picture.Inside(point) || HiddenByUi(point)) continue;
      SCOPED_TRACE(::testing::Message() << "tile " << x << "," << z << " at " << point);
      Rgb seen = shot.picture.At(point);
      double ownDistance = ChromaDistance(seen, ToRgb(DemoBoard::TileColor(x, z)));
      EXPECT_LT(ownDistance, 0.08);
      for (DemoTile other : kinds) {
        if (other == own) continue;
        EXPECT_LT(ownDistance, NearestChroma(seen, KindColours(other))) << "kind " << static_cast<int>(other);
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 40) << "most of the board must be in view";
}

TEST_F(DemoScreenshotTest, TheGrassCheckerAlternatesLightAndDark) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  Camera* camera = scene.camera.Get();
  int compared = 0;
  for (int z = 0; z < DemoBoard::kSize; ++z) {
    for (int x = 0; x + 1 < DemoBoard::kSize; ++x) {
      if (DemoBoard::TileAt(x, z) != DemoTile::Grass || DemoBoard::TileAt(x + 1, z) != DemoTile::Grass) continue;
      Vector3 a = camera->WorldToScreenPoint(DemoBoard::TileTop(x, z));
      Vector3 b = camera->WorldToScreenPoint(DemoBoard::TileTop(x + 1, z));
      if (!shot.picture.Inside({a.x, a.y}) || !shot.picture.Inside({b.x, b.y}) || HiddenByUi({a.x, a.y}) ||
          HiddenByUi({b.x, b.y})) {
        continue;
      }
      bool aIsLight = (x + z) % 2 == 0;
      double la = shot.picture.At({a.x, a.y}).Brightness(), lb = shot.picture.At({b.x, b.y}).Brightness();
      EXPECT_EQ(la > lb, aIsLight) << "tiles " << x << "," << z;
      ++compared;
    }
  }
  EXPECT_GE(compared, 10);
}

TEST_F(DemoScreenshotTest, TheKoreanGreetingIsDrawnInItsRectangle) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  const Text* greeting = scene.controls->greeting.Get();
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->GetText(), DemoControls::kGreeting);
  Rect rect = RectOf(greeting);
  Rgb ink = ToRgb(DemoCanvas::kGreetingColor);
  int inked = 0, total = 0;
  for (float y = rect.y + 0.5f; y < rect.YMax(); y += 1) {
    for (float x = rect.x + 0.5f; x < rect.XMax(); x += 1) {
      ++total;
      if (Distance(shot.picture.At({x, y}), ink) < 0.25) ++inked;
    }
  }
  // Two lines of syllables at about 22 pixels ink several hundred pixels in
  // the full colour (their soft edges blend with the panel); a missing font
  // or an empty atlas inks none.
  EXPECT_GT(inked, 400) << "of " << total;
  EXPECT_LT(inked, total / 3) << "the rectangle is filled, not written";
}

TEST_F(DemoScreenshotTest, TheButtonShowsItsColourAndItsLabel) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  Rect rect = RectOf(scene.controls->button.Get());
  Rgb button = ToRgb(DemoCanvas::kButtonColor);
  // Inside the button, clear of the label in the middle.
  for (Vector2 point : {Vector2{rect.x + 6, rect.Center().y}, Vector2{rect.XMax() - 6, rect.y + 6},
                        Vector2{rect.Center().x, rect.YMax() - 5}}) {
    EXPECT_LT(Distance(shot.picture.At(point), button), 0.05) << "at " << point;
  }
  int white = 0;
  for (float x = rect.x; x < rect.XMax(); x += 1) {
    if (shot.picture.At({x, rect.Center().y}).Brightness() > 2.8) ++white;
  }
  EXPECT_GT(white, 20) << "the white label crosses the button's middle";
  // Below the button, its shadow.
  Rgb below = shot.picture.At({rect.Center().x, rect.y - 2});
  EXPECT_LT(below.Brightness(), shot.picture.At({rect.Center().x, rect.y - 12}).Brightness());
}

} // namespace
