#pragma once
// Waits for a WaitForMainThread: the continuation runs on the main thread,
// at once (posted through the main thread's dispatch context) when there is
// no delay, otherwise through the scheduler after the delay. Meant for tasks
// (Corvel::Task); a frame routine waits with Corvel::WaitForSeconds instead,
// since only the routine scheduler may resume a routine.
#include <coroutine>
#include <functional>

#include "engine/routine/Routine.h"
#include "framework/schedule/WaitForMainThread.h"

namespace Halvorn {

class HMainThreadAwaiter {
public:
  explicit HMainThreadAwaiter(WaitForMainThread input) : Input(input) {}

  bool IsCompleted() const { return _done; }
  void GetResult() const {}
  // Stores `continuation`, then hands the step that completes the wait to
  // the main thread (no delay) or to the scheduler (with a delay).
  void OnCompleted(std::function<void()> continuation);

  // ----- the coroutine protocol
  bool await_ready() const noexcept { return _done; }
  // On the main thread without a delay the wait is over at once: the task
  // goes on without suspending, as the posted step would have run it now.
  bool await_suspend(std::coroutine_handle<> awaiting);
  // Routines are resumed by their own scheduler only.
  bool await_suspend(Corvel::Routine::Handle) = delete;
  void await_resume() const noexcept {}

  const WaitForMainThread Input;

private:
  void Complete();

  bool _done = false;
  std::function<void()> _continuation;
};

} // namespace Halvorn
