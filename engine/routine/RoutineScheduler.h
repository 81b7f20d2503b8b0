#pragma once
// Keeps every running routine of a world with the wait it is parked on, and
// resumes those whose wait is over in the frame phase that serves that wait.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Corvel {

class Behaviour;

struct RoutineEntry {
  std::uint64_t id = 0;
  Behaviour* owner = nullptr;
  std::shared_ptr<ObjectLife> ownerLife;
  Routine::Handle root;
  std::coroutine_handle<> current;  // innermost nested routine
  WaitRequest wait;
  std::uint64_t waitFrame = 0;      // frame in which the wait was requested
  int waitPhase = 0;                // phase in which it was requested
  bool finished = false;
  bool running = false;
};

class RoutineScheduler {
public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Behaviour& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  void StopEverything();

  // Phase 4: next-frame, seconds and condition waits.
  void ResumeFrameWaits();
  // Phase 7: end-of-frame waits.
  void ResumeEndOfFrameWaits();

  std::size_t Count() const;

  // The entry whose coroutine is running right now (for the waits).
  static RoutineEntry* Running();

private:
  void Resume(RoutineEntry& entry);
  void Finish(RoutineEntry& entry);
  void Sweep();
  bool Ready(const RoutineEntry& entry, bool endOfFrame) const;

  std::vector<std::unique_ptr<RoutineEntry>> _entries;
  std::uint64_t _nextId = 1;
  int _walking = 0;
};

} // namespace Corvel
