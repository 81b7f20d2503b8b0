// Continuing on the main thread: tasks that wait through the scheduler, and
// work handed over from another thread, which runs in the frame's routine
// phase on the main thread.
#include <gtest/gtest.h>

#include <coroutine>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/Task.h"
#include "framework/schedule/HCorvelContextUtil.h"
#include "framework/schedule/HScheduler.h"
#include "support/FrameworkFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

class HMainThreadTest : public FrameworkFixture {
protected:
  // Creates the scheduler on the main thread before a test body runs, so that no worker thread is
  // the first to ask for it.
  HMainThreadTest() { HScheduler::Instance(); }
  std::vector<std::string> journal;
};

// The journal is held by reference across the wait, so it must outlive the task.
Task<> WaitThenNote(std::vector<std::string>& journal, float seconds) {
  journal.push_back("before");
  co_await HScheduler::Wait(seconds);
  journal.push_back("after");
}

TEST_F(HMainThreadTest, WaitContinuesAfterItsSecondsOfGameTime) {
  Task<> task = WaitThenNote(journal, 0.5f);
  // Three frames make 0.375 s, short of 0.5 s; the fourth reaches it exactly and the task goes on
  // within that step.
  world->StepFrames(3, 0.125f);
  EXPECT_EQ(journal, (std::vector<std::string>{"before"}));
  world->Step(0.125f);
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(task.IsDone());
}

TEST_F(HMainThreadTest, WaitingForTheMainThreadOnItGoesOnAtOnce) {
  // The journal is a parameter and not a capture. A coroutine keeps its parameters in its own
  // frame, while captures would live in this temporary lambda, which is gone after the statement.
  auto task = [](std::vector<std::string>& j) -> Task<> {
    co_await HScheduler::WaitMainThread();
    j.push_back("at once");
  }(journal);
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(journal, (std::vector<std::string>{"at once"}));
}

TEST_F(HMainThreadTest, AnAwaiterWithoutDelayCompletesThroughTheMainThreadCommand) {
  // Even without a delay the awaiter starts out incomplete. OnCompleted then runs the callback
  // before it returns, as this is already the main thread.
  HMainThreadAwaiter awaiter = HAwaitExtensions::GetAwaiter(HScheduler::WaitMainThread());
  EXPECT_FALSE(awaiter.IsCompleted());
  awaiter.OnCompleted([this] { journal.push_back("continued"); });
  EXPECT_TRUE(awaiter.IsCompleted());
  EXPECT_EQ(journal, (std::vector<std::string>{"continued"}));
}

TEST_F(HMainThreadTest, WorkFromAnotherThreadRunsOnTheMainThreadAtTheNextFrame) {
  const std::uint32_t mainId = HCorvelContextUtil::CurrentThreadId();
  EXPECT_EQ(HCorvelContextUtil::CorvelThreadId(), mainId);
  std::uint32_t ranOn = 0;
  bool workerWasMain = true;
  std::thread worker([&] {
    workerWasMain = HCorvelContextUtil::IsMainThread();
    // Only queues the inner lambda. It refers to ranOn, a local of the test, which must still
    // exist when the next frame runs it.
    HScheduler::RunOnCorvelScheduler([&] { ranOn = HCorvelContextUtil::CurrentThreadId(); });
  });
  // Joining first makes the worker's writes visible, so the checks below read settled values.
  worker.join();
  EXPECT_FALSE(workerWasMain);
  // Still at its starting value: the worker has ended, but the work it handed over waits for a
  // frame.
  EXPECT_EQ(ranOn, 0u);
  Step();
  EXPECT_EQ(ranOn, mainId);
}

// Resumes the awaiting task on a worker thread, the way a file or web
// transfer finishes.
struct ResumeOnWorker {
  // Points to the caller's thread object, which receives the new thread and must be joined by the
  // caller.
  std::thread* worker;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) { *worker = std::thread([h] { h.resume(); }); }
  void await_resume() const noexcept {}
};

// The part between the two waits runs on the worker and the rest in a main-thread frame, so onMain
// should receive false and then true.
Task<> WorkThenComeBack(std::thread& worker, std::vector<bool>& onMain) {
  co_await ResumeOnWorker{&worker};
  onMain.push_back(HCorvelContextUtil::IsMainThread());
  co_await HScheduler::WaitMainThread();
  onMain.push_back(HCorvelContextUtil::IsMainThread());
}

TEST_F(HMainThreadTest, ATaskOnAWorkerComesBackToTheMainThread) {
  std::thread worker;
  std::vector<bool> onMain;
  Task<> task = WorkThenComeBack(worker, onMain);
  // The worker runs the task up to its second wait and ends there. After the join onMain can be
  // read, and the task is still unfinished.
  worker.join();
  EXPECT_EQ(onMain, (std::vector<bool>{false}));
  EXPECT_FALSE(task.IsDone());
  Step();
  EXPECT_EQ(onMain, (std::vector<bool>{false, true}));
  EXPECT_TRUE(task.IsDone());
}

} // namespace
