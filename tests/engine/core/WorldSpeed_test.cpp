// The world's speed: how many whole game frames one frame step runs and how
// often it draws. Each game frame keeps the full frame time, so game time
// is the count of game frames whatever the speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

class FrameCounter : public Behaviour {
public:
  int updates = 0;
  void Update() override { ++updates; }
};

struct SpeedCase {
  const char* name;
  float speed;
  // After 1, 2, 3 and 4 frame steps.
  std::vector<int> gameFrames;
  std::vector<int> pictures;
};

class WorldSpeed : public WorldFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(WorldSpeed, RunsWholeGameFramesAndDrawsOnceAfterTheLast) {
  const SpeedCase& c = GetParam();
  auto* counter = SceneObject::Create("Counter")->AddComponent<FrameCounter>();
  int pictures = 0;
  world->SetRenderer([&pictures] { ++pictures; });
  world->SetSpeed(c.speed);
  const double startTime = Time::time();
  std::vector<int> frames, drawn;
  for (int i = 0; i < 4; ++i) {
    Step();
    frames.push_back(counter->updates);
    drawn.push_back(pictures);
  }
  EXPECT_EQ(frames, c.gameFrames);
  EXPECT_EQ(drawn, c.pictures);
  EXPECT_DOUBLE_EQ(Time::time() - startTime, c.gameFrames.back() * static_cast<double>(World::kFixedFrameTime));
  EXPECT_EQ(Time::deltaTime(), World::kFixedFrameTime) << "a game frame is never stretched";
}

INSTANTIATE_TEST_SUITE_P(
    World, WorldSpeed,
    ::testing::Values(SpeedCase{"Half", 0.5f, {0, 1, 1, 2}, {0, 1, 1, 2}}, SpeedCase{"Normal", 1.0f, {1, 2, 3, 4}, {1, 2, 3, 4}},
                      SpeedCase{"Double", 2.0f, {2, 4, 6, 8}, {1, 2, 3, 4}},
                      SpeedCase{"Quadruple", 4.0f, {4, 8, 12, 16}, {1, 2, 3, 4}}),
    [](const ::testing::TestParamInfo<SpeedCase>& c) { return std::string(c.param.name); });

// A change of speed starts from a whole frame: half speed just after 4x
// waits one step, not less, and no speed below nothing stops the world.
class WorldSpeedChange : public WorldFixture {};

TEST_F(WorldSpeedChange, StartsFromAWholeFrameAndNoSpeedStopsTheWorld) {
  auto* counter = SceneObject::Create("Counter")->AddComponent<FrameCounter>();
  world->SetSpeed(0.5f);
  Step();
  world->SetSpeed(4.0f);
  Step();
  EXPECT_EQ(counter->updates, 4);
  world->SetSpeed(0.5f);
  Step();
  EXPECT_EQ(counter->updates, 4);
  Step();
  EXPECT_EQ(counter->updates, 5);
  world->SetSpeed(0.0f);
  EXPECT_EQ(world->Speed(), 1.0f);
  Step();
  EXPECT_EQ(counter->updates, 6);
}

}  // namespace
