#pragma once
// The one registry of component types. It serves template loading, copies of
// live objects, named method calls and button wiring in layouts. Types are
// registered explicitly (EngineTypes.cpp for the engine's own, a function per
// layer above), never from static initialisers, which a static library would
// drop. The engine's types are registered on first use. Main thread only.
// Registering goes through TypeBuilder.h, which brings in the field codecs;
// lookups need only this header.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/reflection/TypeInfo.h"

namespace Corvel {

template <class T>
class TypeBuilder;

class TypeRegistry {
public:
  static TypeRegistry& Instance();

  // Registering a name again for the same C++ type returns the same entry,
  // so registration functions may run more than once. A name already taken
  // by another type, or a type already registered under another name, is the
  // caller's error: it is logged and the builder records nothing. Defined
  // in TypeBuilder.h.
  template <class T>
  TypeBuilder<T> Register(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }
  // The most derived registered type that `component` is an instance of.
  const TypeInfo* TypeOf(const Component& component) const;
  // Its registered name, or the C++ name without namespaces when no
  // registered type fits.
  std::string TypeNameOf(const Component& component) const;
  std::vector<const TypeInfo*> Types() const;

private:
  TypeRegistry() = default;
  TypeInfo* Admit(std::unique_ptr<TypeInfo> info);
  const TypeInfo* MostDerivedMatch(const Component& component) const;

  // Lets lookups by std::string_view skip building a std::string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };

  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::unordered_map<std::string, TypeInfo*, NameHash, std::equal_to<>> _byName;
  std::unordered_map<std::type_index, TypeInfo*> _byType;
  // Answers of TypeOf by dynamic type; forgotten when a type registers.
  mutable std::unordered_map<std::type_index, const TypeInfo*> _typeOfCache;
  bool _engineTypesRegistered = false;
};

} // namespace Corvel
