#pragma once
// The framework's switchboard of named events. Handlers register under a name,
// either globally or on one object (an "entity", in practice a scene object,
// compared by identity); an event fires by name at once, or at the
// scheduler's next step. A chain is called only by a firing whose argument
// types are exactly its handlers' (decayed: pass std::string, not a literal,
// to an event of std::string); any other firing is silently ignored. What a
// handler throws stops its chain and reaches whoever fired. Main thread only.
//
//   HEventHandler::RegisterEvent(box, "CloseWindow", Corvel::Delegate<eMessageBoxButton>(this, &Popup::OnClose));
//   HEventHandler::ExecuteEvent(box, "CloseWindow", eMessageBoxButton::OK);
//   HEventHandler::ExecuteDelayedEvent(HEvents::OnTouchUp);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/EngineObject.h"
#include "framework/event/HEventCallback.h"
#include "framework/event/HEventChain.h"
#include "framework/event/HEvents.h"

namespace Halvorn {

class HEventHandler {
public:
  // ----- registration: the untyped form takes any handler; the typed forms
  // (no argument to six) forward to it.
  static void RegisterEvent(std::string_view eventName, const HEventCallback& handler);
  static void RegisterEvent(const Corvel::EngineObject* obj, std::string_view eventName,
                            const HEventCallback& handler);
  template <class... A>
  static void RegisterEvent(std::string_view eventName, Corvel::Delegate<A...> handler) {
    RegisterEvent(eventName, HEventCallback(std::move(handler)));
  }
  template <class... A>
  static void RegisterEvent(const Corvel::EngineObject* obj, std::string_view eventName,
                            Corvel::Delegate<A...> handler) {
    RegisterEvent(obj, eventName, HEventCallback(std::move(handler)));
  }

  // ----- removal
  static void UnregisterEvent(std::string_view eventName, const HEventCallback& handler);
  static void UnregisterEvent(std::string_view eventName);
  static void UnregisterEvent(const Corvel::EngineObject* obj, std::string_view eventName);
  static void UnregisterEvent(const Corvel::EngineObject* obj, std::string_view eventName,
                              const HEventCallback& handler);
  template <class... A>
  static void UnregisterEvent(std::string_view eventName, Corvel::Delegate<A...> handler) {
    UnregisterEvent(eventName, HEventCallback(std::move(handler)));
  }
  template <class... A>
  static void UnregisterEvent(const Corvel::EngineObject* obj, std::string_view eventName,
                              Corvel::Delegate<A...> handler) {
    UnregisterEvent(obj, eventName, HEventCallback(std::move(handler)));
  }

  // ----- firing
  template <class... A>
  static void ExecuteEvent(std::string_view eventName, const A&... args) {
    Call<std::decay_t<const A>...>(GlobalHandlers(eventName), args...);
  }
  template <class... A>
  static void ExecuteEvent(const Corvel::EngineObject* obj, std::string_view eventName, const A&... args) {
    Call<std::decay_t<const A>...>(EntityHandlers(obj, eventName), args...);
  }

  // Fires at the scheduler's next step (HScheduler::Schedule(0, …)); the
  // arguments are copied now, the chain is looked up when the call runs.
  template <class... A>
  static void ExecuteDelayedEvent(std::string_view eventName, const A&... args) {
    ScheduleNextStep([name = std::string(eventName), packed = std::tuple<std::decay_t<const A>...>(args...)] {
      std::apply([&](const auto&... a) { ExecuteEvent(name, a...); }, packed);
    });
  }
  template <class... A>
  static void ExecuteDelayedEvent(const Corvel::EngineObject* obj, std::string_view eventName, const A&... args) {
    // The object's life record: one destroyed before the step fires nothing,
    // even when a new object has taken its address.
    auto life = obj ? obj->Life() : nullptr;
    auto packed = std::tuple<std::decay_t<const A>...>(args...);
    ScheduleNextStep([obj, life, name = std::string(eventName), packed = std::move(packed)] {
      if (life && life->target != obj) return;
      std::apply([&](const auto&... a) { ExecuteEvent(obj, name, a...); }, packed);
    });
  }

  // Network events are ordinary events: the transport hands them over on the
  // main thread already.
  template <class... A>
  static void ExecuteNetworkEvent(std::string_view eventName, const A&... args) {
    ExecuteEvent(eventName, args...);
  }
  template <class... A>
  static void ExecuteNetworkEvent(const Corvel::EngineObject* obj, std::string_view eventName, const A&... args) {
    ExecuteEvent(obj, eventName, args...);
  }

  // ----- maintenance
  // Forgets every entity event of every object, keeps the global ones, then
  // fires the global "OnEventHandlerClear".
  static void ClearTable();

private:
  using Snapshot = std::shared_ptr<const HEventChain::Handlers>;

  static Snapshot GlobalHandlers(std::string_view eventName);
  static Snapshot EntityHandlers(const Corvel::EngineObject* obj, std::string_view eventName);
  static void ScheduleNextStep(std::function<void()> call);

  // The chain is called only when its signature is the firing's; the first
  // handler speaks for the chain, since all share one signature.
  template <class... D>
  static void Call(const Snapshot& handlers, const D&... args) {
    if (!handlers || handlers->empty()) return;
    if (handlers->front().Signature() != HEventCallback::SignatureOf<D...>()) return;
    for (const HEventCallback& handler : *handlers) handler.TryInvoke<D...>(args...);
  }
};

} // namespace Halvorn
