/*
 * Passes control between a routine, the routines it awaits and the scheduler. Awaiting a nested
 * routine points the shared RoutineEntry at the inner frame, and finishing points it back at the
 * outer one, so a resume reaches the innermost frame. A wait stores its request in that entry and
 * suspends, which returns control to whoever resumed the routine.
 */
#include "engine/routine/Routine.h"

#include <cassert>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace Corvel {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The old frame must go before its handle is overwritten; the self check keeps a self-move
    // from destroying the frame it should hold.
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

// A finished nested routine hands control straight back to the routine that
// awaited it, within the same phase; a failed one hands back to nobody.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation && p.entry && !p.entry->finished) {
    p.entry->current = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown exception";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  const char* owner = "?";
  // The owner may already be gone, so it is read only while its life record still has a target.
  if (entry && entry->ownerLife && entry->ownerLife->target) owner = entry->owner->Name().c_str();
  Log::Error("A routine on '{0}' threw: {1}", owner, what);
  // With the entry finished, FinalAwaiter skips the continuation, so a throw in a nested routine
  // ends the whole chain.
  if (entry) entry->finished = true;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
  RoutineEntry* entry = outer.promise().entry;
  // Sharing the outer entry lets waits inside the inner routine park the whole chain.
  inner.promise().entry = entry;
  inner.promise().continuation = outer;
  if (entry) entry->current = inner;
  return inner;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineEntry* entry = h.promise().entry;
  assert(entry && "A routine waits only when started with StartRoutine");
  if (!entry) return;
  entry->wait = std::move(request);
  entry->waitFrame = Time::frameCount();
  entry->waitPhase = World::HasCurrent() ? static_cast<int>(World::Current().Phase()) : 0;
  // The request carries a duration until here, then a deadline: 2 seconds asked for at time 10
  // become 12.
  if (entry->wait.kind == WaitKind::Seconds) entry->wait.until += Time::time();
  if (entry->wait.kind == WaitKind::RealSeconds) entry->wait.until += Time::unscaledTime();
}

WaitAwaiter NextFrame() { return {WaitRequest{WaitKind::NextFrame, 0, {}}}; }
WaitAwaiter WaitForSeconds(float seconds) { return {WaitRequest{WaitKind::Seconds, seconds, {}}}; }
WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitRequest{WaitKind::RealSeconds, seconds, {}}}; }
WaitAwaiter WaitForEndOfFrame() { return {WaitRequest{WaitKind::EndOfFrame, 0, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitRequest{WaitKind::Until, 0, std::move(condition)}};
}
WaitAwaiter WaitWhile(std::function<bool()> condition) {
  return WaitUntil([c = std::move(condition)] { return !c(); });
}

} // namespace Corvel
