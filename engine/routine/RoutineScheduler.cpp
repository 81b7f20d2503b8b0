/*
 * Owns the coroutine frames of started routines and drives them from wait to wait. Start takes
 * over the frame and runs it to its first wait; the two frame passes then ask Ready about each
 * unfinished entry and Resume those that are due. Ending is split in two: Finish marks the entry
 * and destroys its frame unless that frame is running, and Sweep erases the entry once no pass or
 * resume is in progress, as counted by _walking.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Corvel {

namespace {
thread_local RoutineEntry* gRunning = nullptr;
constexpr int kRoutinePhase = static_cast<int>(FramePhase::Routines);
constexpr int kEndOfFramePhase = static_cast<int>(FramePhase::EndOfFrame);
} // namespace

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineEntry* RoutineScheduler::Running() { return gRunning; }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = _nextId++;
  entry->owner = &owner;
  entry->ownerLife = owner.Life();
  entry->root = handle;
  entry->current = handle;
  // The waits find their entry through the promise, so this must be set before the first resume.
  handle.promise().entry = entry.get();
  ++owner._routineCount;
  RoutineEntry& ref = *entry;
  _entries.push_back(std::move(entry));
  // The id is copied out first because a routine that ends without waiting is swept inside Resume,
  // leaving ref dangling.
  RoutineHandle result{ref.id};
  Resume(ref);
  return result;
}

void RoutineScheduler::Resume(RoutineEntry& entry) {
  // Cleared before resuming, since the coroutine writes its next wait here while it runs.
  entry.wait = {};
  RoutineEntry* previous = gRunning;
  gRunning = &entry;
  ++_walking;  // the entry list must not shrink under a running routine
  entry.running = true;
  entry.current.resume();
  entry.running = false;
  --_walking;
  // Restores the outer routine when one routine starts another from inside its own body.
  gRunning = previous;
  // The flag covers a throw or a stop during the run; done() covers a normal end.
  if (entry.finished || entry.root.done()) Finish(entry);
  Sweep();
}

// A routine that stops itself (by deactivating its own object, say) is only
// marked here; its frame is destroyed once it is no longer running.
void RoutineScheduler::Finish(RoutineEntry& entry) {
  entry.finished = true;
  if (entry.running) return;
  if (entry.root) {
    entry.root.destroy();
    entry.root = {};
    entry.current = {};
    // Clearing root above limits this to once per entry, and the owner is touched only while it is
    // alive.
    if (entry.ownerLife && entry.ownerLife->target && entry.owner->_routineCount > 0) --entry.owner->_routineCount;
  }
}

void RoutineScheduler::Sweep() {
  if (_walking > 0) return;
  for (auto& e : _entries) {
    if (e->finished && e->root) Finish(*e);
  }
  std::erase_if(_entries, [](const auto& e) { return e->finished && !e->root; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : _entries) {
    if (e->id == handle.id && !e->finished) Finish(*e);
  }
  Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& e : _entries) {
    if (e->owner == &owner && !e->finished) Finish(*e);
  }
  Sweep();
}

void RoutineScheduler::StopEverything() {
  for (auto& e : _entries) Finish(*e);
  Sweep();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->finished; }));
}

// A wait asked for in this frame is normally served in a later one, so even WaitForSeconds(0)
// skips to the next frame. End-of-frame and condition waits can be served in the same frame if
// they were asked for before their phase.
bool RoutineScheduler::Ready(const RoutineEntry& e, bool endOfFrame) const {
  const std::uint64_t frame = Time::frameCount();
  const bool laterFrame = frame > e.waitFrame;
  switch (e.wait.kind) {
    case WaitKind::EndOfFrame:
      return endOfFrame && (laterFrame || e.waitPhase < kEndOfFramePhase);
    case WaitKind::NextFrame:
      return !endOfFrame && laterFrame;
    case WaitKind::Seconds:
      return !endOfFrame && laterFrame && Time::time() >= e.wait.until;
    case WaitKind::RealSeconds:
      return !endOfFrame && laterFrame && Time::unscaledTime() >= e.wait.until;
    case WaitKind::Until:
      // A condition (or an awaited task) may already hold in the frame it was
      // asked for, when it was asked before this phase.
      return !endOfFrame && (laterFrame || e.waitPhase < kRoutinePhase) && (!e.wait.condition || e.wait.condition());
    case WaitKind::None:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeFrameWaits() {
  std::size_t count = _entries.size();  // routines started meanwhile wait for their own wait
  ++_walking;
  // Walks by index because a resumed routine may start others and reallocate the vector; _walking
  // keeps entries from being erased, so the indices stay valid.
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *_entries[i];
    if (e.finished) continue;
    if (!e.ownerLife->target) {
      Finish(e);
      continue;
    }
    if (Ready(e, false)) Resume(e);
  }
  --_walking;
  Sweep();
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
  std::size_t count = _entries.size();
  ++_walking;
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *_entries[i];
    if (e.finished) continue;
    if (Ready(e, true)) Resume(e);
  }
  --_walking;
  Sweep();
}

} // namespace Corvel
