#include "framework/schedule/HMainThreadAwaiter.h"

#include <utility>

#include "framework/schedule/HCorvelContextUtil.h"
#include "framework/schedule/HScheduler.h"

namespace Halvorn {

void HMainThreadAwaiter::OnCompleted(std::function<void()> continuation) {
  _continuation = std::move(continuation);
  if (Input.Delay() <= 0) {
    HScheduler::AddMainThreadCommand([this] { Complete(); });
  } else {
    HScheduler::Instance().Schedule(Input.Delay(), [this] { Complete(); });
  }
}

bool HMainThreadAwaiter::await_suspend(std::coroutine_handle<> awaiting) {
  if (Input.Delay() <= 0 && HCorvelContextUtil::IsMainThread()) {
    _done = true;
    return false;
  }
  OnCompleted([awaiting] { awaiting.resume(); });
  return true;
}

// The continuation may end the coroutine that holds this awaiter: nothing
// here touches the awaiter after calling it.
void HMainThreadAwaiter::Complete() {
  _done = true;
  std::function<void()> continuation = std::move(_continuation);
  if (continuation) continuation();
}

} // namespace Halvorn
