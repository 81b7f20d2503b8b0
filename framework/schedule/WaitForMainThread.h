#pragma once
// An instruction to continue on the main thread, optionally after `Delay`
// seconds of game time. Awaited from a task (co_await HScheduler::WaitMainThread()),
// it becomes an HMainThreadAwaiter (HAwaitExtensions.h).
namespace Halvorn {

class WaitForMainThread {
public:
  WaitForMainThread() = default;
  explicit WaitForMainThread(float delay) : _delay(delay) {}

  float Delay() const { return _delay; }

private:
  float _delay = 0;
};

} // namespace Halvorn
