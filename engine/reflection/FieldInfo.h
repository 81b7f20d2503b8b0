#pragma once
// A serialised field of a registered component type: a data member, or a
// getter and setter pair, read and written as JSON through its FieldCodec.
// Templates check a field's JSON when they load and set it when they build
// objects; copies of live objects read it back.
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/reflection/FieldCodec.h"

namespace Corvel {

class Component;

class FieldInfo {
public:
  struct Access {
    std::function<std::optional<FieldError>(const nlohmann::json&, FieldContext*)> check;
    std::function<std::optional<FieldError>(Component&, const nlohmann::json&, FieldContext*)> set;
    std::function<nlohmann::json(const Component&, FieldContext*)> get;
    std::function<void(nlohmann::json&, const ReferenceVisitor&)> visitReferences;
  };

  FieldInfo(std::string name, std::type_index valueType, std::string expected, Access access);

  // `member` is a data member of T or of one of its bases.
  template <class T, class V, class C>
  static FieldInfo ForMember(std::string name, V C::*member);
  // `getter` returns the value (or a const reference); `setter` takes it.
  template <class T, class Getter, class Setter>
  static FieldInfo ForProperty(std::string name, Getter getter, Setter setter);

  const std::string& Name() const { return _name; }
  std::type_index ValueType() const { return _valueType; }
  // What the JSON must be, for messages: "a number", "an array [x, y, z]".
  const std::string& Expected() const { return _expected; }

  std::optional<FieldError> CheckJson(const nlohmann::json& value, FieldContext* context) const;
  // Sets the field of `component`, an instance of the registered type; on an
  // error the field keeps its value.
  std::optional<FieldError> SetFromJson(Component& component, const nlohmann::json& value,
                                        FieldContext* context) const;
  nlohmann::json GetAsJson(const Component& component, FieldContext* context) const;
  // Calls `visit` on every object id held in `value` (Ref fields).
  void VisitReferences(nlohmann::json& value, const ReferenceVisitor& visit) const;

private:
  template <class V>
  static Access AccessThrough(std::function<V(const Component&)> read, std::function<void(Component&, V)> write);

  std::string _name;
  std::type_index _valueType;
  std::string _expected;
  Access _access;
};

// ----- templates

template <class V>
FieldInfo::Access FieldInfo::AccessThrough(std::function<V(const Component&)> read,
                                           std::function<void(Component&, V)> write) {
  using Codec = FieldCodec<V>;
  Access access;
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

template <class T, class V, class C>
FieldInfo FieldInfo::ForMember(std::string name, V C::*member) {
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

template <class T, class Getter, class Setter>
FieldInfo FieldInfo::ForProperty(std::string name, Getter getter, Setter setter) {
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

} // namespace Corvel
