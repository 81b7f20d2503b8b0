#pragma once
// Work handed to the main thread from other threads (HTTP transfers, loads).
// Post is thread-safe; the frame step drains the queue in its routine phase,
// so results are always handled where game code may touch scene objects.
#include <functional>
#include <mutex>
#include <vector>

namespace Corvel {

class MainThreadQueue {
public:
  void Post(std::function<void()> work);
  // Runs what was posted before the call; work posted meanwhile waits for the
  // next drain, so a job that re-posts itself cannot stall the frame.
  void Drain();
  bool Empty() const;

private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
};

} // namespace Corvel
