#pragma once
// Everything the engine knows about one registered component type: its name,
// how to make one and add it to an object, its base type, its serialised
// fields and its invocable methods. Fields and methods of the base (and its
// bases) are found through the base, so a derived type registers only what
// it adds. Built through TypeRegistry::Register.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeTest.h"

namespace Corvel {

class TypeInfo {
public:
  template <class T>
  static std::unique_ptr<TypeInfo> Make(std::string name);

  const std::string& Name() const { return _name; }
  std::type_index Type() const { return _type; }
  // The registered base type, or null when there is none (or it was never
  // registered).
  const TypeInfo* Base() const;
  // Transform and the types derived from it: an object has exactly one.
  bool IsTransform() const { return _isTransform; }
  // Abstract types (and those without a default constructor) only lend
  // their fields and methods to derived types.
  bool CanCreate() const { return _create != nullptr; }
  std::unique_ptr<Component> Create() const;
  // Adds a new instance to `object`. A transform type replaces the object's
  // transform, unless the object already has one of exactly this type, which
  // is then returned. Null when the type cannot be created.
  Component* AddTo(SceneObject& object) const;

  bool IsInstance(const Component& component) const { return _isInstance(component); }
  // True when every instance of this type is also a U (a base or an interface).
  template <class U>
  bool Is() const { return CatchesAs<U>(_throwPointer); }
  bool DerivesFrom(const TypeInfo& other) const { return other._catchPointer(_throwPointer); }
  bool Passes(PointerCatcher catcher) const { return catcher(_throwPointer); }

  // Own fields first, then the base's; a derived field hides a base field of
  // the same name.
  const FieldInfo* FindField(std::string_view name) const;
  // Base fields first, in registration order: the order copies write them.
  std::vector<const FieldInfo*> Fields() const;
  const MethodInfo* FindMethod(std::string_view name) const;
  std::vector<const MethodInfo*> Methods() const;

  // ----- registration (TypeBuilder)
  void SetBase(std::type_index base) { _base = base; }
  // A field or method registered again under the same name replaces the old.
  void AddField(FieldInfo field);
  void AddMethod(MethodInfo method);

private:
  TypeInfo(std::string name, std::type_index type) : _name(std::move(name)), _type(type) {}

  std::string _name;
  std::type_index _type;
  std::optional<std::type_index> _base;
  bool _isTransform = false;
  std::unique_ptr<Component> (*_create)() = nullptr;
  Component* (*_addTo)(SceneObject&) = nullptr;
  bool (*_isInstance)(const Component&) = nullptr;
  PointerThrower _throwPointer = nullptr;
  PointerCatcher _catchPointer = nullptr;
  // Deques: callers keep pointers to fields and methods (named calls cache
  // them), and registering more must not move the ones handed out.
  std::deque<FieldInfo> _fields;
  std::deque<MethodInfo> _methods;
};

// ----- templates

namespace TypeInfoDetail {

template <class T>
Component* AddTo(SceneObject& object) {
  if constexpr (std::is_base_of_v<Transform, T>) {
    const Transform& current = *object.GetTransform();
    if (typeid(current) == typeid(T)) return object.GetTransform();
  }
  return object.AddComponent<T>();
}

} // namespace TypeInfoDetail

template <class T>
std::unique_ptr<TypeInfo> TypeInfo::Make(std::string name) {
  static_assert(std::is_base_of_v<Component, T>, "TypeInfo describes component types");
  std::unique_ptr<TypeInfo> info(new TypeInfo(std::move(name), typeid(T)));
  info->_isTransform = std::is_base_of_v<Transform, T>;
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info->_create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
    info->_addTo = &TypeInfoDetail::AddTo<T>;
  }
  info->_isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  info->_throwPointer = &ThrowNullPointer<T>;
  info->_catchPointer = &CatchesAs<T>;
  return info;
}

} // namespace Corvel
