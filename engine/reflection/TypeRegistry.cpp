/*
 * Owns the registered types and finds them by name or by C++ type. Admit is the single way in: it
 * updates the owning list and both indexes together, so they describe the same set. TypeOf tries
 * the exact type, then its cache, and only then scans the list.
 */
#include "engine/reflection/TypeRegistry.h"

#include "engine/log/Log.h"
#include "engine/reflection/Demangle.h"
#include "engine/reflection/EngineTypes.h"

namespace Corvel {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  // The flag goes up first: RegisterEngineTypes comes back in here.
  if (!registry._engineTypesRegistered) {
    // The static is already constructed at this point, so the nested call gets the same registry
    // and skips this block instead of registering without end.
    registry._engineTypesRegistered = true;
    RegisterEngineTypes();
  }
  return registry;
}

TypeInfo* TypeRegistry::Admit(std::unique_ptr<TypeInfo> info) {
  auto byName = _byName.find(info->Name());
  if (byName != _byName.end()) {
    // The new info is dropped and the builder continues on the existing entry, where fields and
    // methods of the same name are replaced.
    if (byName->second->Type() == info->Type()) return byName->second;
    Log::Error("TypeRegistry.Register: '{0}' is already the name of {1}; {2} needs another name", info->Name(),
               DemangledName(byName->second->Type()), DemangledName(info->Type()));
    return nullptr;
  }
  // Both clash checks come before the first insertion, so a refusal leaves the registry unchanged.
  auto byType = _byType.find(info->Type());
  if (byType != _byType.end()) {
    Log::Error("TypeRegistry.Register: {0} is already registered as '{1}'; it cannot also be '{2}'",
               DemangledName(info->Type()), byType->second->Name(), info->Name());
    return nullptr;
  }
  // Taken before the move empties info. The TypeInfo itself stays put on the heap when _types
  // grows, so the indexes can hold plain pointers.
  TypeInfo* admitted = info.get();
  _types.push_back(std::move(info));
  _byName.emplace(admitted->Name(), admitted);
  _byType.emplace(admitted->Type(), admitted);
  // The new type may be a nearer match than a cached answer, or the first match where null was
  // cached.
  _typeOfCache.clear();
  return admitted;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = _byName.find(name);
  return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::TypeOf(const Component& component) const {
  std::type_index dynamicType = typeid(component);
  if (const TypeInfo* exact = Find(dynamicType)) return exact;
  auto cached = _typeOfCache.find(dynamicType);
  if (cached != _typeOfCache.end()) return cached->second;
  const TypeInfo* match = MostDerivedMatch(component);
  // Null is cached as well, so a type without a match is not scanned for again until another type
  // registers.
  _typeOfCache.emplace(dynamicType, match);
  return match;
}

// An unregistered type (a test double, a game type deriving from a
// registered one) reads as the nearest registered type it derives from.
const TypeInfo* TypeRegistry::MostDerivedMatch(const Component& component) const {
  const TypeInfo* best = nullptr;
  for (const auto& type : _types) {
    if (!type->IsInstance(component)) continue;
    // If B derives from A and both match, B replaces A and A never replaces B, whichever
    // registered first. Of two matches unrelated to each other, the one already held stays.
    if (!best || type->DerivesFrom(*best)) best = type.get();
  }
  return best;
}

std::string TypeRegistry::TypeNameOf(const Component& component) const {
  const TypeInfo* type = TypeOf(component);
  return type ? type->Name() : ShortTypeName(typeid(component));
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
  std::vector<const TypeInfo*> types;
  types.reserve(_types.size());
  for (const auto& type : _types) types.push_back(type.get());
  return types;
}

} // namespace Corvel
