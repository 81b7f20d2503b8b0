#pragma once
// A registered method that can be called by name: buttons wired in layouts,
// named calls from the framework. The call converts its std::any arguments
// (ArgumentConversion.h) and refuses, without calling, when their count or a
// type does not fit; what the method throws reaches the caller.
#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/reflection/ArgumentConversion.h"
#include "engine/reflection/InvokeResult.h"

namespace Corvel {

class Component;

template <class F>
struct MemberFunctionTraits;

template <class R, class C, class... A, bool NoThrow>
struct MemberFunctionTraits<R (C::*)(A...) noexcept(NoThrow)> {
  using Class = C;
  using Result = R;
  using Parameters = std::tuple<A...>;
};

template <class R, class C, class... A, bool NoThrow>
struct MemberFunctionTraits<R (C::*)(A...) const noexcept(NoThrow)> {
  using Class = C;
  using Result = R;
  using Parameters = std::tuple<A...>;
};

class MethodInfo {
public:
  static constexpr std::size_t kMaxParameters = 6;
  // The call gets the method itself, to word its refusals.
  using Call = std::function<InvokeResult(const MethodInfo&, Component&, std::span<const std::any>)>;

  MethodInfo(std::string typeName, std::string name, std::size_t parameterCount, Call call);

  // `function` is a member function of T or of one of its bases.
  template <class T, class F>
  static MethodInfo For(std::string typeName, std::string name, F function);

  const std::string& Name() const { return _name; }
  std::size_t ParameterCount() const { return _parameterCount; }
  // Calls the method on `target`, which must be an instance of the type the
  // method was registered for.
  InvokeResult Invoke(Component& target, std::span<const std::any> args = {}) const;

  // "Spinner.Boost: argument 2 is string "fast", which does not convert to int".
  std::string ArgumentError(std::size_t index, const std::any& given, const std::type_info& wanted) const;

private:
  template <class T, class F, class... A, std::size_t... I>
  static InvokeResult CallConverted(const MethodInfo& self, F function, Component& target,
                                    std::span<const std::any> args, std::index_sequence<I...>);

  std::string _typeName;
  std::string _name;
  std::size_t _parameterCount;
  Call _call;
};

// ----- templates

template <class T, class F, class... A, std::size_t... I>
InvokeResult MethodInfo::CallConverted(const MethodInfo& self, F function, Component& target,
                                       std::span<const std::any> args, std::index_sequence<I...>) {
  std::tuple<std::optional<std::decay_t<A>>...> converted{ConvertArgument<std::decay_t<A>>(args[I])...};
  std::optional<InvokeResult> refusal;
  [[maybe_unused]] auto refuse = [&](std::size_t index, bool ok, const std::type_info& wanted) {
    if (!ok && !refusal) refusal = InvokeResult::Failed(self.ArgumentError(index, args[index], wanted));
  };
  (refuse(I, std::get<I>(converted).has_value(), typeid(std::decay_t<A>)), ...);
  if (refusal) return *refusal;

  T& object = static_cast<T&>(target);
  using R = typename MemberFunctionTraits<F>::Result;
  if constexpr (std::is_void_v<R>) {
    (object.*function)(std::move(*std::get<I>(converted))...);
    return InvokeResult::Returned();
  } else {
    return InvokeResult::Returned(std::any(std::decay_t<R>((object.*function)(std::move(*std::get<I>(converted))...))));
  }
}

template <class T, class F>
MethodInfo MethodInfo::For(std::string typeName, std::string name, F function) {
  using Traits = MemberFunctionTraits<F>;
  static_assert(std::is_base_of_v<typename Traits::Class, T>, "Method: the function belongs to another type");
  constexpr std::size_t count = std::tuple_size_v<typename Traits::Parameters>;
  static_assert(count <= kMaxParameters, "Method: named calls take at most six parameters");
  using R = typename Traits::Result;
  static_assert(std::is_void_v<R> || std::is_copy_constructible_v<std::decay_t<R>>,
                "Method: the result must be copyable into a std::any");
  Call call = [function](const MethodInfo& self, Component& target, std::span<const std::any> args) {
    return [&]<class... A>(std::tuple<A...>*) {
      static_assert(((!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>) && ...),
                    "Method: parameters are taken by value or by const reference");
      return CallConverted<T, F, A...>(self, function, target, args,
                                       std::index_sequence_for<A...>{});
    }(static_cast<typename Traits::Parameters*>(nullptr));
  };
  return MethodInfo(std::move(typeName), std::move(name), count, std::move(call));
}

} // namespace Corvel
