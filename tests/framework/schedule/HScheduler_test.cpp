// The scheduler's step: newest events first, one-shot and repeating events,
// pause, resume, speed, finish, cancel, per-frame callbacks and their removal
// point, and a throwing callback ending the step. Frames are binary-exact
// fractions of a second so that sums of frame times compare exactly.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/event/Delegate.h"
#include "framework/schedule/HScheduler.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

constexpr float kEighth = 0.125f;

class HSchedulerTest : public FrameworkFixture {
protected:
  // Fetched while the fixture is built, so the scheduler exists before each test body starts.
  HScheduler& scheduler = HScheduler::Instance();
  std::vector<std::string> journal;

  // The text is copied into the callback but the journal is reached through the fixture, so a
  // noted event must not run after the test has ended.
  std::function<void()> Note(std::string what) {
    return [this, what] { journal.push_back(what); };
  }
  void StepEighths(int frames) { world->StepFrames(frames, kEighth); }
};

// ----- the instance

TEST_F(HSchedulerTest, LivesOnItsOwnPersistentObject) {
  EXPECT_EQ(&HScheduler::Instance(), &scheduler);
  ASSERT_NE(scheduler.Owner(), nullptr);
  EXPECT_EQ(scheduler.Owner()->Name(), "HScheduler");
  EXPECT_TRUE(scheduler.Owner()->IsPersistent());
  // The scheduler's object is persistent, so replacing the scene leaves the same instance in
  // place.
  world->ReplaceSceneNow();
  EXPECT_EQ(&HScheduler::Instance(), &scheduler);
}

TEST_F(HSchedulerTest, StepsOnlyWhileItsObjectIsActive) {
  scheduler.Schedule(0, Note("ran"));
  scheduler.Owner()->SetActive(false);
  // The event is kept, not dropped, while the object is inactive; it runs at the first step after
  // activation.
  Step(3);
  EXPECT_TRUE(journal.empty());
  scheduler.Owner()->SetActive(true);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"ran"}));
}

// ----- order

TEST_F(HSchedulerTest, ScheduleZeroRunsAtTheNextStepNotAtOnce) {
  scheduler.Schedule(0, Note("f"));
  EXPECT_TRUE(journal.empty());
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

TEST_F(HSchedulerTest, EventsOfOneFrameRunInReverseOrderOfScheduling) {
  scheduler.Schedule(0, Note("first"));
  scheduler.Schedule(0, Note("second"));
  scheduler.Schedule(0, Note("third"));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"third", "second", "first"}));
}

TEST_F(HSchedulerTest, EventsMadeDuringTheWalkAreFirstSteppedNextFrame) {
  scheduler.Schedule(0, [this] {
    journal.push_back("outer");
    scheduler.Schedule(0, Note("inner"));
  });
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"outer"}));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(HSchedulerTest, ArgumentsAreCapturedWhenTheEventIsMade) {
  std::string word = "before";
  // The argument is copied into the event here, so the later change to word is not seen and the
  // entry is "before7".
  scheduler.Schedule(0, [this](const std::string& w, int n) { journal.push_back(w + std::to_string(n)); }, word, 7);
  word = "after";
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"before7"}));
}

TEST_F(HSchedulerTest, SevenArgumentsArriveInOrder) {
  // Each argument is one digit, so a swap or a loss would show in the joined text.
  scheduler.Schedule(
      0, [this](int a, int b, int c, int d, int e, int f, int g) {
        journal.push_back(std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d) +
                          std::to_string(e) + std::to_string(f) + std::to_string(g));
      },
      1, 2, 3, 4, 5, 6, 7);
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"1234567"}));
}

// ----- one-shot events

TEST_F(HSchedulerTest, AOneShotRunsOnceItsDelayIsReachedAndThenLeavesTheSchedule) {
  auto e = scheduler.Schedule(0.5f, Note("f"));
  // Three frames make 0.375 s, which leaves 0.5 - 0.375 = 0.125 s. The fourth frame reaches the
  // delay.
  StepEighths(3);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(e->RemainingTime(), 0.125f);
  StepEighths(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
  // After its call the event is paused with its time back at 0. The pointer held here keeps it
  // readable although the scheduler has let it go.
  EXPECT_TRUE(e->IsPause());
  EXPECT_EQ(e->CurrentTime(), 0.0f);
  StepEighths(8);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_TRUE(scheduler.ActiveEvents().empty());
}

TEST_F(HSchedulerTest, PauseKeepsTheTimeAndResumeGoesOn) {
  auto e = scheduler.Schedule(1.0f, Note("f"));
  StepEighths(5);  // 0.625 s
  e->Pause();
  // A paused event reports 0 remaining time, even though 0.375 s are still to run. CurrentTime is
  // the value that shows where it stopped.
  EXPECT_EQ(e->RemainingTime(), 0.0f);
  EXPECT_EQ(e->CurrentTime(), 0.625f);
  StepEighths(10);
  EXPECT_TRUE(journal.empty());
  e->Resume();
  StepEighths(2);  // 0.875 s of running time
  EXPECT_TRUE(journal.empty());
  StepEighths(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

TEST_F(HSchedulerTest, PausedAndResumedInOneFrameTheEventStaysScheduled) {
  auto e = scheduler.Schedule(0.25f, Note("f"));
  StepEighths(1);
  e->Pause();
  e->Resume();  // takes it back out of the removal queue
  // The second eighth brings the time to 0.25 s. Had the event stayed queued for removal, it would
  // have left the schedule without a call.
  StepEighths(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

TEST_F(HSchedulerTest, DoubleSpeedHalvesTheWait) {
  auto e = scheduler.Schedule(1.0f, Note("f"));
  e->SetPlaySpeed(2);
  StepEighths(3);
  // The event's own frame time is 0.125 x 2 = 0.25 s, so three frames give 0.75 s and the fourth
  // completes the 1 s delay.
  EXPECT_EQ(e->DeltaTime(), 0.25f);
  EXPECT_TRUE(journal.empty());
  StepEighths(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

TEST_F(HSchedulerTest, GameTimeStopsTheEventsWhenTheTimeScaleIsZero) {
  scheduler.Schedule(0.25f, Note("f"));
  // With a scale of 0 the ten frames add nothing to the event. Once the scale is 1 again, two
  // eighths make up the whole 0.25 s.
  Time::SetTimeScale(0);
  StepEighths(10);
  EXPECT_EQ(scheduler.DeltaTime(), 0.0f);
  EXPECT_TRUE(journal.empty());
  Time::SetTimeScale(1);
  StepEighths(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

TEST_F(HSchedulerTest, FinishCallsAtOnceAndLeavesTheEventStopped) {
  auto e = scheduler.Schedule(1.0f, Note("f"));
  StepEighths(2);
  // The call is made inside Finish, after 0.25 s of the 1 s delay. The sixteen frames below cover
  // 2 s and bring no second call.
  e->Finish();
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
  EXPECT_TRUE(e->IsPause());
  EXPECT_EQ(e->CurrentTime(), 0.0f);
  EXPECT_EQ(e->DeltaTime(), 0.0f);
  StepEighths(16);
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(HSchedulerTest, StopForgetsTheTimeSoPlayWaitsTheFullDelay) {
  auto e = scheduler.Schedule(0.5f, Note("f"));
  StepEighths(3);
  // Unlike Pause, this throws away the 0.375 s already run, so after Play four more frames are
  // needed instead of one.
  e->Stop();
  EXPECT_EQ(e->CurrentTime(), 0.0f);
  e->Play();
  StepEighths(3);
  EXPECT_TRUE(journal.empty());
  StepEighths(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

// Its time ran out, so it paused and was queued for removal; playing it from
// its own call takes it out of that queue before the next step runs it.
TEST_F(HSchedulerTest, AOneShotPlayedAgainBeforeTheRemovalQueueRanKeepsRunning) {
  // Declared ahead of the callback, which reaches its own event through this variable. It is
  // filled when Schedule returns, well before the first call. Capturing it by reference also keeps
  // the event from owning itself.
  std::shared_ptr<HScheduledEvent> e;
  int calls = 0;
  e = scheduler.Schedule(0.25f, [&] {
    ++calls;
    e->Play();
  });
  StepEighths(2);
  EXPECT_EQ(calls, 1);
  StepEighths(2);
  EXPECT_EQ(calls, 2);
  // Each round takes 0.25 / 0.125 = 2 frames, so these four frames add two calls to the two
  // already made.
  StepEighths(4);
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(scheduler.ActiveEvents().size(), 1u);
}

TEST_F(HSchedulerTest, AOneShotPlayedAgainAfterItsStepRunsAgain) {
  auto e = scheduler.Schedule(0, Note("f"));
  Step();
  e->Play();  // still queued for removal from the step that ran it
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"f", "f"}));
}

TEST_F(HSchedulerTest, ResetMakesAFreshPausedEventWithoutTouchingTheLists) {
  auto e = scheduler.Schedule(1.0f, Note("f"));
  e->SetPlaySpeed(3);
  e->Repeat();
  StepEighths(1);
  // Clears the speed of 3, the repeat flag and the time run so far, which was 0.125 x 3 = 0.375 s.
  e->Reset(0.25f);
  EXPECT_TRUE(e->IsPause());
  EXPECT_FALSE(e->IsRepeat());
  EXPECT_EQ(e->Duration(), 0.25f);
  EXPECT_EQ(e->TimeScale(), 1.0f);
  EXPECT_EQ(e->CurrentTime(), 0.0f);
  EXPECT_EQ(scheduler.ActiveEvents().size(), 1u);  // paused in place, not queued
  StepEighths(4);
  EXPECT_TRUE(journal.empty());
  // The event never left the active list, so Play only has to start it; two eighths then reach the
  // new delay of 0.25 s.
  e->Play();
  StepEighths(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"f"}));
}

TEST_F(HSchedulerTest, SetTimeIsCappedAtTheDuration) {
  auto e = scheduler.Schedule(0.5f, Note("f"));
  // The time is cut to the delay of 0.5 s, so it can never stand beyond the end. A value inside
  // the range is taken as it is: 0.5 - 0.25 leaves 0.25 s.
  e->SetTime(2.0f);
  EXPECT_EQ(e->CurrentTime(), 0.5f);
  e->SetTime(0.25f);
  EXPECT_EQ(e->RemainingTime(), 0.25f);
}

// ----- repeating events

TEST_F(HSchedulerTest, RepeatWithAPeriodOfZeroWarnsAndCallsJustOnce) {
  int calls = 0;
  // The call happens inside Repeat, with its argument 1 added to calls. No event is made, so the
  // returned pointer is null and callers must check it.
  auto e = scheduler.Repeat(0, [&calls](int step) { calls += step; }, 1);
  EXPECT_EQ(e, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Messages(LogLevel::Warning),
            (std::vector<std::string>{"[Warning] Repeat Delay is Zero. Function Call Just Once."}));
  Step(5);
  EXPECT_EQ(calls, 1);
  // A negative period is treated like zero: one call at once and a null pointer.
  EXPECT_EQ(scheduler.Repeat(-1.0f, [&calls] { ++calls; }), nullptr);
  EXPECT_EQ(calls, 2);
}

TEST_F(HSchedulerTest, ALongFrameMakesSeveralCallsAndCarriesTheRemainder) {
  int calls = 0;
  auto e = scheduler.Repeat(0.5f, [&calls] { ++calls; });
  // 1.2 s holds two periods of 0.5 s and leaves 0.2 s. The next 0.3 s completes the third period.
  // These frame times are not exact in binary, hence the tolerance.
  world->Step(1.2f);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(e->CurrentTime(), 0.2f, 1e-6f);
  world->Step(0.3f);
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(e->CurrentTime(), 0.0f, 1e-6f);
}

TEST_F(HSchedulerTest, ARepeatingEventWhosePeriodBecomesZeroRunsEveryStep) {
  int calls = 0;
  auto e = scheduler.Repeat(1.0f, [&calls] { ++calls; });
  // Repeat refuses a period of zero, but an event already scheduled accepts it and is then called
  // once per step, three times in three frames.
  e->SetDuration(0);
  StepEighths(3);
  EXPECT_EQ(calls, 3);
}

// ----- cancel

TEST_F(HSchedulerTest, CancelDropsTheEventAtTheNextStepAndClearsThePointer) {
  auto e = scheduler.Schedule(0.25f, Note("f"));
  // Cancel sets the pointer it is given to null, so a second one is needed to look at the event
  // afterwards.
  auto kept = e;
  HScheduler::Cancel(e);
  EXPECT_EQ(e, nullptr);
  EXPECT_TRUE(kept->IsPlay());  // its running flag is not changed
  StepEighths(4);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(scheduler.ActiveEvents().empty());
  // Play and Resume do not bring it back: it still counts as running.
  kept->Play();
  kept->Resume();
  StepEighths(4);
  EXPECT_TRUE(journal.empty());
  std::shared_ptr<HScheduledEvent> none;
  HScheduler::Cancel(none);  // nothing to cancel
  EXPECT_EQ(none, nullptr);
}

// ----- per-frame callbacks

struct Ticker {
  std::vector<std::string>* journal;
  std::string label;
  // Runs after the label has been recorded, so it already sees this tick in the journal.
  std::function<void()> also;
  void Tick() {
    journal->push_back(label);
    if (also) also();
  }
};

TEST_F(HSchedulerTest, UpdatablesRunAfterTheEventsNewestFirst) {
  // The delegate is built from the ticker's address, so the ticker must stay alive for as long as
  // the scheduler may call it.
  Ticker f{&journal, "f", {}};
  Ticker g{&journal, "g", {}};
  scheduler.AddUpdatable(Delegate<>(&f, &Ticker::Tick));
  scheduler.AddUpdatable(Delegate<>(&g, &Ticker::Tick));
  scheduler.Schedule(0, Note("event"));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"event", "g", "f"}));
}

// Walking newest first, g runs before f; cancelling f from g is only queued,
// so f still runs in this walk and leaves at the next step.
TEST_F(HSchedulerTest, CancelledFromAnUpdatableItStillRunsLaterInTheSameWalk) {
  Ticker f{&journal, "f", {}};
  Ticker g{&journal, "g", {}};
  g.also = [&] {
    // The journal holds one entry only during g's first tick, so the cancel is made once. The
    // delegate is a new one; it matches the added one because it names the same object and method.
    if (journal.size() == 1) scheduler.CancelUpdatable(Delegate<>(&f, &Ticker::Tick));
  };
  scheduler.AddUpdatable(Delegate<>(&f, &Ticker::Tick));
  scheduler.AddUpdatable(Delegate<>(&g, &Ticker::Tick));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"g", "f"}));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"g", "f", "g"}));
}

TEST_F(HSchedulerTest, CancelledFromAnEventsCallItIsNotCalledThatFrame) {
  Ticker f{&journal, "f", {}};
  scheduler.AddUpdatable(Delegate<>(&f, &Ticker::Tick));
  // Events are walked before the per-frame callbacks, and queued removals are carried out in
  // between, so a cancel made here takes effect in the same frame.
  scheduler.Schedule(0, [&] { scheduler.CancelUpdatable(Delegate<>(&f, &Ticker::Tick)); });
  Step(2);
  EXPECT_TRUE(journal.empty());
}

// ----- failures

TEST_F(HSchedulerTest, ACallbackThatThrowsEndsTheStep) {
  Ticker f{&journal, "tick", {}};
  scheduler.AddUpdatable(Delegate<>(&f, &Ticker::Tick));
  scheduler.Schedule(0, Note("older"));
  // Newest first, this event comes between the other two: newer has already run, while older and
  // the tick are not reached in this step.
  scheduler.Schedule(0, [] { throw std::runtime_error("boom"); });
  scheduler.Schedule(0, Note("newer"));
  Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"newer"}));
  // The exception does not leave Step; its text ends up in the log.
  EXPECT_TRUE(log->Contains("boom"));
  Step();
  // What the failed step left out runs now. newer is not repeated, and the throwing event does not
  // stop this walk, as it is not called again.
  EXPECT_EQ(journal, (std::vector<std::string>{"newer", "older", "tick"}));
}

} // namespace
