// Tasks resume on the main thread: through continuations, from routines, and
// from worker threads through the main-thread queue.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/async/Task.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Adds nothing to WorldFixture, but the tests need its log for forgotten failures and its world
// for routines and the main-thread queue.
class TaskTest : public WorldFixture {};

// co_await binds tighter than +, so this waits for the value and then adds 1. The task is taken by
// value and lives in the coroutine's frame while it waits.
Task<int> AddOne(Task<int> from) { co_return co_await from + 1; }
Task<> Fail() {
  throw std::runtime_error("server said no");
  // Never reached, but it is what makes this function a coroutine. Without it the exception would
  // fly out of the call and not be stored in the task.
  co_return;
}

TEST_F(TaskTest, AwaitingChainsCompleteWhenTheSourceDoes) {
  TaskSource<int> source;
  Task<int> chained = AddOne(AddOne(source.GetTask()));
  EXPECT_FALSE(chained.IsDone());
  // Completes both waiting coroutines before it returns, 40 to 41 to 42, with no step of the
  // world.
  source.SetResult(40);
  ASSERT_TRUE(chained.IsDone());
  EXPECT_EQ(chained.Result(), 42);
}

TEST_F(TaskTest, FailuresTravelToTheAwaiterAndForgetLogsThem) {
  // The body runs at the call, so the task has failed before anyone awaits it.
  Task<> failed = Fail();
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), std::runtime_error);
  Forget(Fail(), "LevelClear");
  EXPECT_TRUE(log->Contains("LevelClear: server said no"));
}

TEST_F(TaskTest, AnAbandonedSourceFailsItsTaskInsteadOfHanging) {
  Task<int> orphan;
  {
    // The source dies at the end of this block without a result, which resumes AddOne with
    // TaskAbandoned; its own task then carries that failure on.
    TaskSource<int> source;
    orphan = AddOne(source.GetTask());
  }
  ASSERT_TRUE(orphan.IsDone());
  EXPECT_THROW(orphan.Result(), TaskAbandoned);
}

TEST_F(TaskTest, WorkerResultsArriveInTheRoutinePhase) {
  auto* host = SceneObject::Create("host")->AddComponent<Behaviour>();
  auto source = std::make_shared<TaskSource<std::string>>();
  std::string got;
  // The lambda captures nothing and takes its data as parameters, because parameters are copied
  // into the routine's frame. Captures would live in the temporary lambda, which is gone after
  // this statement while the routine still waits.
  host->StartRoutine([](Task<std::string> t, std::string* out) -> Routine { *out = co_await t; }(source->GetTask(), &got));

  auto queue = world->MainThreadShared();
  std::thread worker([queue, source] { queue->Post([source] { source->SetResult("egg"); }); });
  // Joining first means the result is surely posted, so an empty string below shows that it waits
  // for the step.
  worker.join();
  EXPECT_EQ(got, "");  // nothing runs off the main thread
  Step();
  EXPECT_EQ(got, "egg");
}

} // namespace
