#pragma once
// Ref<T>: a weak handle to a scene object, a component or an interface that a
// component implements. It reads as empty once its target is torn down, the
// way an "or none" field of the game behaves.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

#include "engine/core/EngineObject.h"

namespace Corvel {

// Reaching through an empty handle is a programmer's mistake: the game stops
// there with a message instead of reading through a null pointer. (Saying so
// also lets the optimiser see that what follows an arrow is never null.)
[[noreturn, gnu::cold, gnu::noinline]] inline void StopAtEmptyRef() {
  std::fputs("Corvel::Ref: reached through an empty handle\n", stderr);
  std::abort();
}

template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) { Reset(other.Get()); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const std::unique_ptr<U>& owner) { Reset(owner.get()); }

  T* Get() const { return (_life && _life->target) ? _target : nullptr; }
  T* operator->() const { return Reached(); }
  T& operator*() const { return *Reached(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }

  void Reset(T* target = nullptr) {
    _target = target;
    _life.reset();
    if (!target) return;
    const EngineObject* object = nullptr;
    if constexpr (std::is_base_of_v<EngineObject, T>) object = target;
    else object = dynamic_cast<const EngineObject*>(target);
    if (object) _life = object->Life();
    else _target = nullptr;  // not something the engine owns: refuse to track it
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
  T* Reached() const {
    T* target = Get();
    if (!target) StopAtEmptyRef();
    return target;
  }

  std::shared_ptr<ObjectLife> _life;
  T* _target = nullptr;
};

} // namespace Corvel
