#pragma once
// Delivery of UI events to handler components (EventHandlers.h). A handler
// hears an event only while it is active and enabled (components without an
// enabled flag always hear it). What a handler throws is logged with the
// object's name, like a throwing hook, and delivery goes on.
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventHandlers.h"

namespace Corvel {

template <class H> inline constexpr const char* kEventName = "UI event";
template <> inline constexpr const char* kEventName<IPointerEnterHandler> = "OnPointerEnter";
template <> inline constexpr const char* kEventName<IPointerExitHandler> = "OnPointerExit";
template <> inline constexpr const char* kEventName<IPointerDownHandler> = "OnPointerDown";
template <> inline constexpr const char* kEventName<IPointerUpHandler> = "OnPointerUp";
template <> inline constexpr const char* kEventName<IPointerClickHandler> = "OnPointerClick";
template <> inline constexpr const char* kEventName<IInitializePotentialDragHandler> = "OnInitializePotentialDrag";
template <> inline constexpr const char* kEventName<IBeginDragHandler> = "OnBeginDrag";
template <> inline constexpr const char* kEventName<IDragHandler> = "OnDrag";
template <> inline constexpr const char* kEventName<IEndDragHandler> = "OnEndDrag";
template <> inline constexpr const char* kEventName<IDropHandler> = "OnDrop";
template <> inline constexpr const char* kEventName<IScrollHandler> = "OnScroll";
template <> inline constexpr const char* kEventName<IUpdateSelectedHandler> = "OnUpdateSelected";
template <> inline constexpr const char* kEventName<ISelectHandler> = "OnSelect";
template <> inline constexpr const char* kEventName<IDeselectHandler> = "OnDeselect";

class ExecuteEvents {
public:
  // Calls `method` on every listening H on `target`; true when there was one.
  template <class H, class D, class A>
  static bool Execute(SceneObject* target, A& data, void (H::*method)(D&));
  // The nearest object, `start` or an ancestor, with a listening H.
  template <class H>
  static SceneObject* GetEventHandler(SceneObject* start);
  // Execute on GetEventHandler's object; returns that object, or null.
  template <class H, class D, class A>
  static SceneObject* ExecuteHierarchy(SceneObject* start, A& data, void (H::*method)(D&));
  template <class H>
  static bool CanHandle(const SceneObject& object);

private:
  static bool IsListening(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !component.IsTornDown() && (!behaviour || behaviour->IsActiveAndEnabled());
  }
};

template <class H>
bool ExecuteEvents::CanHandle(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    if (dynamic_cast<H*>(component.get()) && IsListening(*component)) return true;
  }
  return false;
}

template <class H, class D, class A>
bool ExecuteEvents::Execute(SceneObject* target, A& data, void (H::*method)(D&)) {
  static_assert(std::is_base_of_v<D, A>, "Execute: the event data does not fit the handler");
  if (!target || target->IsTornDown()) return false;
  std::vector<Ref<Component>> listeners;
  for (const auto& component : target->Components()) {
    if (dynamic_cast<H*>(component.get()) && IsListening(*component)) listeners.emplace_back(component.get());
  }
  for (const Ref<Component>& ref : listeners) {
    Component* component = ref.Get();
    if (!component || !IsListening(*component)) continue;
    H* handler = dynamic_cast<H*>(component);
    World::CallHook(*component, kEventName<H>, [&] { (handler->*method)(data); });
  }
  return !listeners.empty();
}

template <class H>
SceneObject* ExecuteEvents::GetEventHandler(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->Parent()) {
    if (!o->IsTornDown() && CanHandle<H>(*o)) return o;
  }
  return nullptr;
}

template <class H, class D, class A>
SceneObject* ExecuteEvents::ExecuteHierarchy(SceneObject* start, A& data, void (H::*method)(D&)) {
  SceneObject* handler = GetEventHandler<H>(start);
  if (handler) Execute(handler, data, method);
  return handler;
}

} // namespace Corvel
