#pragma once
// The concrete timed events: an Action of no to seven arguments and the
// arguments captured when the event was made, passed on every call.
//   auto e = std::make_shared<HScheduledEventInst<int>>(1.5f, [](int n) { … }, 3);
#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

#include "framework/schedule/HScheduledEvent.h"

namespace Halvorn {

template <class... T>
class HScheduledEventInst final : public HScheduledEvent {
public:
  static constexpr std::size_t kMaxArguments = 7;
  static_assert(sizeof...(T) <= kMaxArguments, "scheduled calls take at most seven arguments");
  using ActionType = std::function<void(T...)>;

  // No action; on HScheduler::Instance().
  HScheduledEventInst() requires(sizeof...(T) == 0) : HScheduledEvent(DefaultScheduler(), 0) {}
  HScheduledEventInst(HScheduler* parent, float delay, ActionType action, T... args)
      : HScheduledEvent(parent, delay), Action(std::move(action)), Args(std::move(args)...) {}
  // On HScheduler::Instance().
  HScheduledEventInst(float delay, ActionType action, T... args)
      : HScheduledEvent(DefaultScheduler(), delay), Action(std::move(action)), Args(std::move(args)...) {}

  void Execute() override {
    if (Action) std::apply(Action, Args);
  }

  // The captured arguments, Arg<0>() being the first.
  template <std::size_t I> const auto& Arg() const { return std::get<I>(Args); }

  ActionType Action;
  std::tuple<T...> Args;
};

} // namespace Halvorn
