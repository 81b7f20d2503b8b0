#pragma once
// Makes WaitForMainThread awaitable: `co_await HScheduler::Wait(0.5f);` in a
// task continues on the main thread half a second later.
#include "framework/schedule/HMainThreadAwaiter.h"
#include "framework/schedule/WaitForMainThread.h"

namespace Halvorn {

struct HAwaitExtensions {
  static HMainThreadAwaiter GetAwaiter(const WaitForMainThread& instruction) {
    return HMainThreadAwaiter(instruction);
  }
};

inline HMainThreadAwaiter operator co_await(const WaitForMainThread& instruction) {
  return HAwaitExtensions::GetAwaiter(instruction);
}

} // namespace Halvorn
