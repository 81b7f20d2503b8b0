#pragma once
// Makes the FieldInfo of a data member or of a getter and setter pair: the
// member's FieldCodec wrapped in the type-erased access FieldInfo keeps.
// Only registration (TypeBuilder) needs this, and with it the codecs and the
// whole JSON library; lookups get by with FieldInfo.h.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/FieldInfo.h"

namespace Corvel::FieldBinding {

template <class V>
FieldInfo::Access AccessThrough(std::function<V(const Component&)> read, std::function<void(Component&, V)> write) {
  using Codec = FieldCodec<V>;
  FieldInfo::Access access;
  access.check = [](const nlohmann::json& json, FieldContext* context) { return Codec::Check(json, context); };
  access.set = [write](Component& component, const nlohmann::json& json, FieldContext* context) {
    V value{};
    std::optional<FieldError> error = Codec::Read(json, value, context);
    if (!error) write(component, std::move(value));
    return error;
  };
  access.get = [read](const Component& component, FieldContext* context) {
    return Codec::Write(read(component), context);
  };
  access.visitReferences = [](nlohmann::json& json, const ReferenceVisitor& visit) {
    Codec::VisitReferences(json, visit);
  };
  return access;
}

// `member` is a data member of T or of one of its bases.
template <class T, class V, class C>
FieldInfo ForMember(std::string name, V C::*member) {
  static_assert(!std::is_function_v<V>, "Field takes a data member; register functions with Method");
  static_assert(std::is_base_of_v<C, T>, "Field: the member belongs to another type");
  std::function<V(const Component&)> read = [member](const Component& c) {
    return static_cast<const T&>(c).*member;
  };
  std::function<void(Component&, V)> write = [member](Component& c, V value) {
    static_cast<T&>(c).*member = std::move(value);
  };
  return FieldInfo(std::move(name), typeid(V), FieldCodec<V>::kExpected, AccessThrough<V>(read, write));
}

// `getter` returns the value (or a const reference); `setter` takes it.
template <class T, class Getter, class Setter>
FieldInfo ForProperty(std::string name, Getter getter, Setter setter) {
  using V = std::decay_t<std::invoke_result_t<Getter, const T&>>;
  static_assert(std::is_invocable_v<Setter, T&, V>, "Property: the setter does not take the getter's value");
  std::function<V(const Component&)> read = [getter](const Component& c) {
    return std::invoke(getter, static_cast<const T&>(c));
  };
  std::function<void(Component&, V)> write = [setter](Component& c, V value) {
    std::invoke(setter, static_cast<T&>(c), std::move(value));
  };
  return FieldInfo(std::move(name), typeid(V), FieldCodec<V>::kExpected, AccessThrough<V>(read, write));
}

} // namespace Corvel::FieldBinding
