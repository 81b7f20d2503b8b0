// When routines resume: frames, seconds of game time under time scales,
// end of frame, conditions, nesting, and stopping with their object.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "support/ParamNames.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Starts coroutines on a host object and steps the world frame by frame to check when each one
// resumes and when it stops for good. Results come back as marks stamped with the frame count, or
// through pointers and flags handed to the coroutine. The coroutine lambdas take what they need as
// parameters and capture nothing: parameters are copied into the coroutine's frame, while captures
// would die with the temporary lambda at the first wait. Members are public so that the lambdas
// and Inner can reach them through a plain pointer.
class RoutineTest : public WorldFixture {
public:
  Behaviour* host = SceneObject::Create("host")->AddComponent<Behaviour>();
  std::vector<std::string> marks;

  void Mark(std::string m) { marks.push_back(std::to_string(Time::frameCount()) + ":" + m); }
};

// Mark a is made inside StartRoutine, b in the first step, c in the second. The third step shows
// that nothing more runs, and the count of 0 that a finished routine is dropped.
TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenEachNextFrame) {
  host->StartRoutine([](RoutineTest* t) -> Routine {
    t->Mark("a");
    co_await NextFrame();
    t->Mark("b");
    co_await NextFrame();
    t->Mark("c");
  }(this));
  EXPECT_EQ(marks, (std::vector<std::string>{"0:a"}));
  Step(3);
  EXPECT_EQ(marks, (std::vector<std::string>{"0:a", "1:b", "2:c"}));
  EXPECT_EQ(world->Routines().Count(), 0u);
}

struct SecondsCase {
  float timeScale;
  float seconds;
  int framesStepped;
  bool resumed;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the row of a failing
// case.
void PrintTo(const SecondsCase& c, std::ostream* os) {
  *os << c.seconds << " s at scale " << c.timeScale << " after " << c.framesStepped << " frames";
}

class WaitForSecondsScaled : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitForSecondsScaled, CountsGameTime) {
  Time::SetTimeScale(GetParam().timeScale);
  bool done = false;
  host->StartRoutine([](float s, bool* d) -> Routine {
    co_await WaitForSeconds(s);
    *d = true;
  }(GetParam().seconds, &done));
  Step(GetParam().framesStepped);
  EXPECT_EQ(done, GetParam().resumed);
}

// At scale 1, 59 frames fall short of 1 s and 60 reach it, so a step is a sixtieth of a second; at
// scale 2, 30 frames are enough. Scale 0 stops game time, so 0.5 s has not passed after 600
// frames, yet a wait of 0 s still ends in the next frame.
INSTANTIATE_TEST_SUITE_P(Cases, WaitForSecondsScaled,
                         ::testing::Values(SecondsCase{1, 1.0f, 59, false}, SecondsCase{1, 1.0f, 60, true},
                                           SecondsCase{2, 1.0f, 30, true}, SecondsCase{0, 0.5f, 600, false},
                                           SecondsCase{1, 0.0f, 1, true}, SecondsCase{0, 0.0f, 1, true}),
                         [](const auto& row) {
                           // "Wait1sAtScale1After59Frames"
                           const SecondsCase& c = row.param;
                           return "Wait" + ZarvoTest::NumberName(c.seconds) + "sAtScale" +
                                  ZarvoTest::NumberName(c.timeScale) + "After" + std::to_string(c.framesStepped) +
                                  "Frames";
                         });

TEST_F(RoutineTest, RealtimeWaitIgnoresTheTimeScale) {
  Time::SetTimeScale(0);
  bool done = false;
  host->StartRoutine([](bool* d) -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    *d = true;
  }(&done));
  // Half a second is 30 frames of a sixtieth each, counted although game time stands still.
  Step(30);
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
  auto journal = std::make_shared<Journal>();
  auto* probe = SceneObject::Create("p")->AddComponent<Probe>(journal);
  probe->recordLateUpdate = true;
  Step();
  journal->clear();
  probe->onUpdate = [this, journal](Probe& self) {
    // The journal goes in as a shared_ptr parameter, so the coroutine's frame holds its own share
    // after the closure is gone.
    host->StartRoutine([](std::shared_ptr<Journal> j) -> Routine {
      co_await WaitForEndOfFrame();
      j->push_back("end");
      // Asked for while the end of this frame is being served, this wait must last until the next
      // frame's end. Otherwise "end2" would already show up in the first comparison.
      co_await WaitForEndOfFrame();
      j->push_back("end2");
    }(journal));
    self.onUpdate = nullptr;  // last: this drops the closure itself
  };
  Step();
  EXPECT_EQ(*journal, (Journal{"p.Update", "p.LateUpdate", "end"}));
  Step();
  EXPECT_EQ(journal->back(), "end2");
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  int counter = 0;
  bool done = false;
  host->StartRoutine([](int* c, bool* d) -> Routine {
    co_await WaitUntil([c] { return *c >= 3; });
    *d = true;
  }(&counter, &done));
  for (int i = 0; i < 2; ++i) {
    ++counter;
    Step();
  }
  EXPECT_FALSE(done);
  // The counter reaches 3 before the step, so the check made during that same step lets the
  // routine go on.
  ++counter;
  Step();
  EXPECT_TRUE(done);
}

Routine Inner(RoutineTest* t) {
  t->Mark("inner-start");
  co_await NextFrame();
  t->Mark("inner-end");
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheOuterGoesOn) {
  host->StartRoutine([](RoutineTest* t) -> Routine {
    t->Mark("outer-start");
    // Inner starts at once, in frame 0, and the outer routine goes on in frame 1, where Inner
    // ends, with no frame lost on either side.
    co_await Inner(t);
    t->Mark("outer-after");
    co_await NextFrame();
    t->Mark("outer-end");
  }(this));
  Step(3);
  EXPECT_EQ(marks, (std::vector<std::string>{"0:outer-start", "0:inner-start", "1:inner-end", "1:outer-after",
                                             "2:outer-end"}));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  int ticks = 0;
  auto forever = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_await NextFrame();
    }
  };
  host->StartRoutine(forever(&ticks));
  Step(2);
  // One tick comes from StartRoutine itself and one from each of the two steps.
  EXPECT_EQ(ticks, 3);
  host->Owner()->SetActive(false);
  host->Owner()->SetActive(true);
  Step(2);
  EXPECT_EQ(ticks, 3);  // stopped, not paused

  host->StartRoutine(forever(&ticks));
  Destroy(host->Owner());
  Step(3);
  EXPECT_EQ(ticks, 5);  // it still ran in the frame of the Destroy call
  EXPECT_EQ(world->Routines().Count(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  host->Owner()->SetActive(false);
  bool ran = false;
  auto handle = host->StartRoutine([](bool* r) -> Routine {
    *r = true;
    // Makes the lambda a coroutine. Its body must not run when the lambda is called, or ran would
    // be set before StartRoutine could refuse it.
    co_return;
  }(&ran));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log->Contains("inactive"));
}

TEST_F(RoutineTest, StopRoutineEndsOnlyThatRoutine) {
  int a = 0, b = 0;
  // Waits before it counts, unlike forever above, so the number equals the steps lived through: 1
  // for a, 3 for b.
  auto count = [](int* n) -> Routine {
    for (;;) {
      co_await NextFrame();
      ++*n;
    }
  };
  auto ha = host->StartRoutine(count(&a));
  host->StartRoutine(count(&b));
  Step();
  host->StopRoutine(ha);
  Step(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectStopsCleanly) {
  int after = 0;
  host->StartRoutine([](Behaviour* h, int* n) -> Routine {
    co_await NextFrame();
    h->Owner()->SetActive(false);
    ++*n;  // the rest of this step still runs, as the routine is mid-resume
    co_await NextFrame();
    ++*n;
  }(host, &after));
  Step(3);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  host->StartRoutine([]() -> Routine {
    // Puts the throw inside Step instead of StartRoutine; Step must return normally all the same.
    co_await NextFrame();
    throw std::runtime_error("bad tile");
  }());
  Step(2);
  EXPECT_TRUE(log->Contains("bad tile"));
  EXPECT_TRUE(log->Contains("'host'"));
  EXPECT_EQ(world->Routines().Count(), 0u);
}

} // namespace
