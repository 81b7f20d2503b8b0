#pragma once
// Frame routines: C++20 coroutines started on a behaviour. A routine runs at
// once up to its first wait and is then resumed by the frame step:
//   co_await NextFrame();            the next frame, after the updates
//   co_await WaitForSeconds(s);      s seconds of scaled game time
//   co_await WaitForSecondsRealtime(s);
//   co_await WaitForEndOfFrame();    after drawing, this frame
//   co_await WaitUntil(pred);        the first frame pred() is true
//   co_await OtherRoutine();         a nested routine, run to its end
// A routine belongs to its behaviour and stops when that behaviour's object is
// deactivated or destroyed; what it throws is logged and ends it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Corvel {

struct RoutineEntry;

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double until = 0;                 // game or real time to reach
  std::function<bool()> condition;  // WaitUntil and awaited tasks
};

class Routine {
public:
  struct promise_type {
    RoutineEntry* entry = nullptr;
    std::coroutine_handle<> continuation;  // the routine that awaits this one

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : _handle(h) {}
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(_handle, {}); }
  bool IsValid() const { return static_cast<bool>(_handle); }

  // Awaiting a routine from another routine runs it nested, to its end.
  struct NestedAwaiter {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    std::coroutine_handle<> await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}
  };
  NestedAwaiter operator co_await() & noexcept { return NestedAwaiter{_handle}; }
  NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{_handle}; }

private:
  Handle _handle;
};

// Id of a started routine, for StopRoutine. 0 means "not started".
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// ----- waits

struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

WaitAwaiter NextFrame();
WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter WaitForEndOfFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);

} // namespace Corvel
