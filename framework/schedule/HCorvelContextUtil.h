#pragma once
// Which thread is the main thread, and the queue that carries work to it (the
// world's main-thread queue, drained in the frame's routine phase). Install
// runs on the main thread when the application loads; the scheduler installs
// again whenever it is created for a new world. Readable from any thread.
#include <cstdint>
#include <memory>

#include "engine/async/MainThreadQueue.h"

namespace Halvorn {

class HCorvelContextUtil {
public:
  static void Install();
  static bool IsInstalled();

  static std::uint32_t CorvelThreadId();
  // Null until installed.
  static std::shared_ptr<Corvel::MainThreadQueue> CorvelSynchronizationContext();
  // True on the thread that installed.
  static bool IsMainThread();
  // A 32-bit id of the calling thread, comparable with CorvelThreadId.
  static std::uint32_t CurrentThreadId();
};

} // namespace Halvorn
