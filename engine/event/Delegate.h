#pragma once
// Delegate<Args...>: a removable listener. Made from a target and a member
// function it compares equal to another made from the same pair, so it can
// be removed later; made from a plain function object it compares by
// identity (copies of it stay equal). A delegate whose target object was torn
// down does nothing when invoked.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/EngineObject.h"

namespace Corvel {

template <class... Args>
class Delegate {
public:
  Delegate() = default;

  template <class T, class R, class... P>
  Delegate(T* target, R (T::*method)(P...)) : _target(target), _methodType(&typeid(method)) {
    static_assert(sizeof(method) <= sizeof(_methodKey), "member function pointer too large");
    std::memcpy(_methodKey.data(), &method, sizeof(method));
    _call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    TrackLife(target);
  }
  template <class T, class R, class... P>
  Delegate(T* target, R (T::*method)(P...) const) : _target(target), _methodType(&typeid(method)) {
    static_assert(sizeof(method) <= sizeof(_methodKey), "member function pointer too large");
    std::memcpy(_methodKey.data(), &method, sizeof(method));
    _call = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    TrackLife(target);
  }

  // A function object; equal only to copies of this delegate.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                              !std::is_same_v<std::decay_t<F>, Delegate>>>
  Delegate(F&& function) : _identity(std::make_shared<char>()), _call(std::forward<F>(function)) {}

  explicit operator bool() const { return static_cast<bool>(_call); }
  const void* Target() const { return _target; }
  // What equal delegates share: the target, or the identity of a function
  // object. Lists index their delegates by it.
  const void* Key() const { return _identity ? static_cast<const void*>(_identity.get()) : _target; }
  bool IsTargetAlive() const { return !_life || _life->target != nullptr; }

  void operator()(Args... args) const {
    if (_call && IsTargetAlive()) _call(std::forward<Args>(args)...);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    if (a._identity || b._identity) return a._identity == b._identity;
    return a._target == b._target && a._methodType && b._methodType && *a._methodType == *b._methodType &&
           a._methodKey == b._methodKey;
  }

private:
  template <class T>
  void TrackLife(T* target) {
    if constexpr (std::is_base_of_v<EngineObject, T>) {
      if (target) _life = target->Life();
    }
  }

  const void* _target = nullptr;
  const std::type_info* _methodType = nullptr;
  std::array<unsigned char, 16> _methodKey{};
  std::shared_ptr<char> _identity;
  std::shared_ptr<ObjectLife> _life;
  std::function<void(Args...)> _call;
};

} // namespace Corvel
