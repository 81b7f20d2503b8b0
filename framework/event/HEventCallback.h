#pragma once
// One handler of an event chain, its argument types erased. It remembers the
// signature it was made with (no argument, or up to six argument types), so a
// chain can refuse firings of another signature, and it compares like the
// delegate it wraps (target plus member function), so it can be removed again.
//
//   HEventCallback(Corvel::Delegate<int>(this, &Tile::OnScore))   typed
//   HEventCallback::Boxed<int>(Corvel::Delegate<HEventArgs>(...))  arguments as std::any
#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/event/Delegate.h"

namespace Halvorn {

// The arguments of a firing as a boxed handler receives them.
using HEventArgs = std::span<const std::any>;

class HEventCallback {
public:
  static constexpr std::size_t kMaxArguments = 6;

  // The signature a firing with these argument types implies.
  template <class... A>
  static std::type_index SignatureOf() { return typeid(void (*)(std::decay_t<A>...)); }

  HEventCallback() = default;

  // A typed handler; the chain it joins takes exactly these argument types.
  template <class... A>
  HEventCallback(Corvel::Delegate<A...> handler);

  // A handler that takes the arguments of a firing of signature A... boxed,
  // for code that only knows at run time what it forwards to.
  template <class... A>
  static HEventCallback Boxed(Corvel::Delegate<HEventArgs> handler);

  // A handler made from a function object with the argument types spelled out:
  // HEventCallback::Of<int>([](int v) { … }). Equal only to its own copies.
  template <class... A, class F>
  static HEventCallback Of(F&& function) {
    return HEventCallback(Corvel::Delegate<A...>(std::forward<F>(function)));
  }

  explicit operator bool() const { return static_cast<bool>(_impl); }
  std::type_index Signature() const { return _impl ? _impl->signature : typeid(void); }

  // Calls the handler when its signature is that of `args`; false when it is
  // not, and nothing was called. What the handler throws reaches the caller.
  template <class... D>
  bool TryInvoke(const D&... args) const {
    if (!_impl || _impl->signature != SignatureOf<D...>()) return false;
    const std::tuple<const D&...> packed(args...);
    _impl->Call(&packed);
    return true;
  }

  friend bool operator==(const HEventCallback& a, const HEventCallback& b) {
    if (!a._impl || !b._impl) return a._impl == b._impl;
    return a._impl->signature == b._impl->signature && a._impl->Equals(*b._impl);
  }

private:
  struct Impl {
    explicit Impl(std::type_index s) : signature(s) {}
    virtual ~Impl() = default;
    virtual bool Equals(const Impl& other) const = 0;
    // `packed` points at a std::tuple<const D&...> of the signature's types.
    virtual void Call(const void* packed) const = 0;
    std::type_index signature;
  };
  template <class... A> struct TypedImpl;
  template <class... A> struct BoxedImpl;

  explicit HEventCallback(std::shared_ptr<const Impl> impl) : _impl(std::move(impl)) {}

  std::shared_ptr<const Impl> _impl;
};

// ----- templates

template <class... A>
struct HEventCallback::TypedImpl final : Impl {
  explicit TypedImpl(Corvel::Delegate<A...> d) : Impl(SignatureOf<A...>()), handler(std::move(d)) {}
  bool Equals(const Impl& other) const override {
    auto* same = dynamic_cast<const TypedImpl*>(&other);
    return same && same->handler == handler;
  }
  void Call(const void* packed) const override {
    std::apply(handler, *static_cast<const std::tuple<const std::decay_t<A>&...>*>(packed));
  }
  Corvel::Delegate<A...> handler;
};

template <class... A>
struct HEventCallback::BoxedImpl final : Impl {
  explicit BoxedImpl(Corvel::Delegate<HEventArgs> d) : Impl(SignatureOf<A...>()), handler(std::move(d)) {}
  bool Equals(const Impl& other) const override {
    auto* same = dynamic_cast<const BoxedImpl*>(&other);
    return same && same->handler == handler;
  }
  void Call(const void* packed) const override {
    const auto& args = *static_cast<const std::tuple<const std::decay_t<A>&...>*>(packed);
    std::apply([this](const auto&... a) {
      const std::array<std::any, sizeof...(A)> boxed{std::any(a)...};
      handler(HEventArgs(boxed.data(), boxed.size()));
    }, args);
  }
  Corvel::Delegate<HEventArgs> handler;
};

template <class... A>
HEventCallback::HEventCallback(Corvel::Delegate<A...> handler) {
  static_assert(sizeof...(A) <= kMaxArguments, "event handlers take at most six arguments");
  static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>) && ...),
                "event handlers take their arguments by value or by const reference");
  if (handler) _impl = std::make_shared<const TypedImpl<A...>>(std::move(handler));
}

template <class... A>
HEventCallback HEventCallback::Boxed(Corvel::Delegate<HEventArgs> handler) {
  static_assert(sizeof...(A) <= kMaxArguments, "event handlers take at most six arguments");
  static_assert((std::is_copy_constructible_v<std::decay_t<A>> && ...), "boxed arguments must be copyable");
  if (!handler) return {};
  return HEventCallback(std::make_shared<const BoxedImpl<A...>>(std::move(handler)));
}

} // namespace Halvorn
