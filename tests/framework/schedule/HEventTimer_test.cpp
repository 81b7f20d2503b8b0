// The event timer fires its entity event on its own scene object a full
// duration after each enabling; disabling stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/event/Delegate.h"
#include "framework/event/HEventHandler.h"
#include "framework/schedule/HEventTimer.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

constexpr float kQuarter = 0.25f;

class HEventTimerTest : public FrameworkFixture {
protected:
  // The frame's time at each firing, counted in quarter seconds.
  void Listen(SceneObject* on, const std::string& eventName) {
    HEventHandler::RegisterEvent(on, eventName, HEventCallback::Of<>([this] { firedAt.push_back(frames); }));
  }
  void StepQuarters(int count) {
    for (int i = 0; i < count; ++i) {
      ++frames;
      world->Step(kQuarter);
    }
  }

  int frames = 0;
  std::vector<int> firedAt;
};

TEST_F(HEventTimerTest, FiresOnItsOwnObjectAfterItsDuration) {
  SceneObject* holder = SceneObject::Create("timer");
  SceneObject* other = SceneObject::Create("other");
  Listen(holder, "OnEventTimerEnd");
  Listen(other, "OnEventTimerEnd");
  auto* timer = holder->AddComponent<HEventTimer>();  // enabled: plays for the default second
  EXPECT_TRUE(timer->IsPlay());
  StepQuarters(8);
  EXPECT_EQ(firedAt, (std::vector<int>{4}));
  EXPECT_FALSE(timer->IsPlay());
}

TEST_F(HEventTimerTest, DisablingStopsAndEnablingRestartsTheFullDuration) {
  SceneObject* holder = SceneObject::Create("timer");
  holder->SetActive(false);
  auto* timer = holder->AddComponent<HEventTimer>();
  timer->Duration = 2;
  timer->EventName = "Rang";
  Listen(holder, "Rang");
  holder->SetActive(true);
  StepQuarters(4);  // one second
  holder->SetActive(false);
  EXPECT_FALSE(timer->IsPlay());
  StepQuarters(4);
  holder->SetActive(true);  // at 2 s: fires at 4 s, not at 3 s
  StepQuarters(12);
  EXPECT_EQ(firedAt, (std::vector<int>{16}));
}

TEST_F(HEventTimerTest, PauseHoldsTheTimeAndFinishFiresAtOnce) {
  SceneObject* holder = SceneObject::Create("timer");
  Listen(holder, "OnEventTimerEnd");
  auto* timer = holder->AddComponent<HEventTimer>();
  StepQuarters(2);
  timer->Pause();
  StepQuarters(6);
  timer->Resume();
  StepQuarters(2);
  EXPECT_EQ(firedAt, (std::vector<int>{10}));
  timer->Play();
  timer->Finish();
  EXPECT_EQ(firedAt, (std::vector<int>{10, 10}));
  StepQuarters(8);
  EXPECT_EQ(firedAt.size(), 2u);
}

} // namespace
