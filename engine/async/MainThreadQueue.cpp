/*
 * Guards one pending list with a mutex that is held only to append, swap or test.
 */
#include "engine/async/MainThreadQueue.h"

namespace Corvel {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(_mutex);
  _pending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(_mutex);
    batch.swap(_pending);
  }
  // The lock is released by now, so a job may call Post without deadlocking.
  for (auto& work : batch) work();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(_mutex);
  return _pending.empty();
}

} // namespace Corvel
