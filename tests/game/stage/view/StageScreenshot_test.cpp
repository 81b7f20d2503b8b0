// The level-shot tool draws a level offscreen, and the picture shows each
// unit where the stage camera's model says it stands: the same stage is
// built headless here and stepped the same frames, and the screen points of
// the dinosaur and of each monster kind must show that unit's own colour.
// The PNG stays in the build folder's "screenshots" for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/ZvGameTypes.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvMonster_Cant.h"
#include "game/stage/ZvMonster_Rex.h"
#include "game/stage/ZvMonster_Scal.h"
#include "game/stage/view/ZvStageView.h"
#include "support/FrameworkFixture.h"
#include "support/OffscreenShot.h"
#include "support/Picture.h"

using namespace ZarvoTest;
using Corvel::Vector2;
using Corvel::Vector3;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kFrames = 3;

Rgb Hex(const char* hex) {
  Corvel::Color c = Corvel::Color::FromHex(hex).value_or(Corvel::Color{});
  return {c.r, c.g, c.b};
}

// A point `height` above the first unit of kind T; far off the board when
// there is none.
template <class T>
Vector3 BodyOf(float height) {
  const T* unit = Corvel::World::Current().FindObjectOfType<T>();
  return unit ? unit->Position() + Vector3(0, height, 0) : Vector3(-100, 0, 0);
}

class StageScreenshotTest : public FrameworkFixture {
protected:
  static void SetUpTestSuite() {
    shot = RunShot("stage-Shot", [](const std::string& png, const std::string& log) {
      const std::string tool = std::string(ZARVO_BINARY_DIR) + "/tools/level-shot";
      const std::string args = " '" + LevelFile() + "' '" + png + "' --frames " + std::to_string(kFrames) +
                               " --width " + std::to_string(kWidth) + " --height " + std::to_string(kHeight) +
                               " > '" + log + "' 2>&1";
      return std::system(("SDL_VIDEODRIVER=offscreen '" + tool + "'" + args).c_str());
    });
  }
  static std::string LevelFile() { return std::string(ZARVO_TEST_DATA) + "/levels/Shot.level"; }

  StageScreenshotTest() {
    Corvel::Screen::SetSize(kWidth, kHeight);
    Halvorn::Zarvo::RegisterGameTypes();
    view = Halvorn::Zarvo::ZvStageView::OpenText(ReadAll(LevelFile()), "Shot.level");
    Step(kFrames);
  }
  ~StageScreenshotTest() override { Corvel::Screen::Reset(); }

  // Whether the picture shows `colour` within a few pixels of where the
  // camera sees the world point.
  bool ShowsNear(Vector3 world, Rgb colour) const {
    const Vector3 screen = view->camera->WorldToScreenPoint(world);
    for (int dy = -4; dy <= 4; dy += 2) {
      for (int dx = -4; dx <= 4; dx += 2) {
        Vector2 point{screen.x + static_cast<float>(dx), screen.y + static_cast<float>(dy)};
        if (shot.picture.Inside(point) && ChromaDistance(shot.picture.At(point), colour) < 0.12) return true;
      }
    }
    return false;
  }

  static inline ShotRun shot;
  std::optional<Halvorn::Zarvo::ZvStageView::Parts> view;
};

TEST_F(StageScreenshotTest, ThePictureIsWrittenAtTheWindowSize) {
  ASSERT_TRUE(shot.loaded) << "level-shot exited with " << shot.status << ":\n" << shot.output;
  EXPECT_EQ(shot.picture.Width(), kWidth);
  EXPECT_EQ(shot.picture.Height(), kHeight);
}

struct UnitCase {
  const char* name;
  Vector3 (*where)();
  const char* colour;  // the model's main colour
};

class StageUnits : public StageScreenshotTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(StageUnits, EachUnitShowsItsColourWhereTheCameraSeesIt) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  ASSERT_TRUE(view.has_value());
  const Vector3 world = GetParam().where();
  EXPECT_TRUE(ShowsNear(world, Hex(GetParam().colour)))
      << GetParam().name << " at " << world.x << ", " << world.z << " seen at "
      << view->camera->WorldToScreenPoint(world).x << ", " << view->camera->WorldToScreenPoint(world).y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StageUnits,
    ::testing::Values(UnitCase{"Dinosaur", [] { return BodyOf<Halvorn::Zarvo::ZvMainAvatar>(0.35f); }, "#5DBB63"},
                      UnitCase{"Rex", [] { return BodyOf<Halvorn::Zarvo::ZvMonster_Rex>(0.7f); }, "#E53935"},
                      UnitCase{"Scal", [] { return BodyOf<Halvorn::Zarvo::ZvMonster_Scal>(0.35f); }, "#7E57C2"},
                      UnitCase{"Cant", [] { return BodyOf<Halvorn::Zarvo::ZvMonster_Cant>(0.3f); }, "#F5A623"}),
    [](const auto& test) { return std::string(test.param.name); });

// The goal tile's ground is drawn in its own colour too, away from units.
TEST_F(StageScreenshotTest, TheGoalTileShowsWhereTheBoardSaysItIs) {
  ASSERT_TRUE(shot.loaded) << shot.output;
  EXPECT_TRUE(ShowsNear({4.3f, 0.0f, 4.3f}, Hex("#FF7F7A")));
}

} // namespace
