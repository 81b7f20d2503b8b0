/*
 * Resolves a component to its registered type, then answers method names from a table per type,
 * asking the registry only when the table has no entry.
 */
#include "framework/object/HReflection.h"

#include <map>
#include <string>
#include <unordered_map>

#include "engine/reflection/TypeRegistry.h"

namespace Halvorn {

namespace {

using MethodTable = std::map<std::string, const Corvel::MethodInfo*, std::less<>>;

// The key is the type's address, so a TypeInfo must stay where it is once it has been looked up.
std::unordered_map<const Corvel::TypeInfo*, MethodTable>& Cache() {
  static std::unordered_map<const Corvel::TypeInfo*, MethodTable> cache;
  return cache;
}

} // namespace

const Corvel::MethodInfo* HReflection::FindMethod(const Corvel::Component& component, std::string_view methodName) {
  const Corvel::TypeInfo* type = Corvel::TypeRegistry::Instance().TypeOf(component);
  return type ? FindMethod(*type, methodName) : nullptr;
}

const Corvel::MethodInfo* HReflection::FindMethod(const Corvel::TypeInfo& type, std::string_view methodName) {
  // Creates an empty table the first time a type is asked for.
  MethodTable& methods = Cache()[&type];
  if (auto hit = methods.find(methodName); hit != methods.end()) return hit->second;
  const Corvel::MethodInfo* found = type.FindMethod(methodName);
  if (found) methods.emplace(std::string(methodName), found);
  return found;
}

} // namespace Halvorn
