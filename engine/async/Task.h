#pragma once
// Task<T>: an asynchronous operation (a load, a server request) written as a
// coroutine and resumed on the main thread. A task starts at once and runs to
// its first wait; whoever awaits it continues when it completes. Work on other
// threads completes a TaskSource through the main-thread queue, so task code
// never runs off the main thread.
//
//   Task<int> Answer() { int v = co_await source.GetTask(); co_return v + 1; }
//   Forget(Answer(), "Answer");     // nobody waits; a failure is logged
//
// A routine can await a task too: it is resumed in the routine phase of the
// frame in which the task completed.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/routine/Routine.h"

namespace Corvel {

template <class T>
struct TaskState {
  using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  bool done = false;
  std::optional<Stored> value;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;

  void Complete() {
    done = true;
    auto pending = std::move(continuations);
    continuations.clear();
    for (auto& c : pending) c();
  }
};

// Resumes an awaiting coroutine once; a continuation dropped unrun (its task
// was abandoned) frees the awaiting frame instead of leaking it.
class Continuation {
public:
  explicit Continuation(std::coroutine_handle<> h) : _handle(std::make_shared<std::coroutine_handle<>>(h)) {}
  void operator()() const {
    auto h = std::exchange(*_handle, {});
    if (h) h.resume();
  }

private:
  std::shared_ptr<std::coroutine_handle<>> _handle;
};

class TaskAbandoned : public std::runtime_error {
public:
  TaskAbandoned() : std::runtime_error("the operation was abandoned before it completed") {}
};

template <class T = void>
class Task {
public:
  using State = TaskState<T>;

  struct PromiseBase {
    std::shared_ptr<State> state = std::make_shared<State>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      template <class P>
      void await_suspend(std::coroutine_handle<P> h) noexcept {
        // The frame frees itself; the state lives on for those who wait.
        std::shared_ptr<State> s = h.promise().state;
        h.destroy();
        s->Complete();
      }
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
  };
  struct ValuePromise : PromiseBase {
    Task get_return_object() { return Task(this->state); }
    template <class U>
    void return_value(U&& v) { this->state->value.emplace(std::forward<U>(v)); }
  };
  struct VoidPromise : PromiseBase {
    Task get_return_object() { return Task(this->state); }
    void return_void() { this->state->value.emplace(); }
  };
  using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

  Task() = default;
  explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

  bool IsValid() const { return static_cast<bool>(_state); }
  bool IsDone() const { return _state && _state->done; }
  bool IsFaulted() const { return _state && _state->done && _state->error; }
  std::exception_ptr Error() const { return _state ? _state->error : nullptr; }
  // The value of a completed task; rethrows its failure.
  decltype(auto) Result() const {
    if (!IsDone()) throw std::logic_error("Task.Result read before the task completed");
    if (_state->error) std::rethrow_exception(_state->error);
    if constexpr (!std::is_void_v<T>) return (*_state->value);
  }
  // Runs `callback` when the task completes (at once when it has).
  void OnComplete(std::function<void()> callback) const {
    if (!_state) return;
    if (_state->done) callback();
    else _state->continuations.push_back(std::move(callback));
  }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return !state || state->done; }
    // From a routine: polled by the frame step's routine phase.
    void await_suspend(Routine::Handle h) {
      WaitAwaiter wait{WaitRequest{WaitKind::Until, 0, [s = state] { return s->done; }}};
      wait.await_suspend(h);
    }
    // From a task or another coroutine: resumed when the task completes.
    void await_suspend(std::coroutine_handle<> h) { state->continuations.push_back(Continuation(h)); }
    auto await_resume() const {
      if (!state) throw TaskAbandoned();
      if (state->error) std::rethrow_exception(state->error);
      if constexpr (!std::is_void_v<T>) {
        if constexpr (std::is_copy_constructible_v<T>) return *state->value;
        else return std::move(*state->value);
      }
    }
  };
  Awaiter operator co_await() const noexcept { return Awaiter{_state}; }

  static Task FromResult(typename State::Stored value) requires(!std::is_void_v<T>) {
    auto s = std::make_shared<State>();
    s->value.emplace(std::move(value));
    s->done = true;
    return Task(s);
  }
  static Task Completed() requires(std::is_void_v<T>) {
    auto s = std::make_shared<State>();
    s->value.emplace();
    s->done = true;
    return Task(s);
  }

private:
  std::shared_ptr<State> _state;
};

// The completing side of a task whose work is not a coroutine (a transfer on
// another thread, a scheduler). Destroyed uncompleted, it fails its task with
// TaskAbandoned so that nobody waits forever.
template <class T = void>
class TaskSource {
public:
  using State = TaskState<T>;
  TaskSource() : _state(std::make_shared<State>()) {}
  TaskSource(TaskSource&&) noexcept = default;
  TaskSource& operator=(TaskSource&&) noexcept = default;
  TaskSource(const TaskSource&) = delete;
  TaskSource& operator=(const TaskSource&) = delete;
  ~TaskSource() {
    if (_state && !_state->done) Fail(std::make_exception_ptr(TaskAbandoned()));
  }

  Task<T> GetTask() const { return Task<T>(_state); }
  bool IsDone() const { return _state->done; }

  template <class... U>
  void SetResult(U&&... v) {
    if (_state->done) return;
    _state->value.emplace(std::forward<U>(v)...);
    _state->Complete();
  }
  void Fail(std::exception_ptr error) {
    if (_state->done) return;
    _state->error = std::move(error);
    _state->Complete();
  }

private:
  std::shared_ptr<State> _state;
};

// Starts a task nobody awaits; its failure is logged with `context`.
void LogTaskFailure(const std::string& context, const std::exception_ptr& error);

template <class T>
void Forget(const Task<T>& task, std::string context) {
  task.OnComplete([task, context = std::move(context)] {
    if (task.IsFaulted()) LogTaskFailure(context, task.Error());
  });
}

} // namespace Corvel
