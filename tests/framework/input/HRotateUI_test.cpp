// The spinner turns about its own forward axis with game time.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/HRotateUI.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

using HRotateUITest = WorldFixture;

TEST_F(HRotateUITest, TurnsAboutItsForwardAxisAtItsSpeed) {
  struct Case {
    float speed;
    int quarterSeconds;
    float degrees;
  };
  // The angle is speed times quarter seconds divided by four: 90 * 8 / 4 = 180. A turn of -45
  // reads as 315, because the Euler angles come back between 0 and 360.
  const Case cases[] = {{HRotateUI::kDefaultSpeed, 4, 10.0f}, {90.0f, 8, 180.0f}, {-45.0f, 4, 315.0f}};
  for (const Case& c : cases) {
    auto* spinner = RectTransform::Create("Spinner")->Owner()->AddComponent<HRotateUI>();
    spinner->Speed = c.speed;
    world->StepFrames(c.quarterSeconds, 0.25f);
    const Vector3 euler = spinner->GetTransform()->LocalEulerAngles();
    EXPECT_NEAR(euler.z, c.degrees, 1e-3f) << c.speed;
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f) << c.speed;
    EXPECT_NEAR(euler.y, 0.0f, 1e-3f) << c.speed;
    // Removed at once, so the next case steps with only its own spinner in the world.
    DestroyImmediate(spinner->Owner());
  }
}

TEST_F(HRotateUITest, StandsStillWhileGameTimeIsStopped) {
  auto* spinner = RectTransform::Create("Spinner")->Owner()->AddComponent<HRotateUI>();
  Time::SetTimeScale(0);
  world->StepFrames(4, 0.25f);
  // The time scale is static. It goes back to 1 before the check, so that later tests run at
  // normal speed.
  Time::SetTimeScale(1);
  EXPECT_EQ(spinner->GetTransform()->LocalRotation(), Quaternion::Identity());
}

} // namespace
