#pragma once
// Readable C++ type names for messages and for components that were never
// registered: "Corvel::Ref<Game::Spinner>" reads as "Ref<Spinner>".
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Corvel {

// The demangled name as the compiler spells it, namespaces included.
std::string DemangledName(const std::type_info& type);
std::string DemangledName(std::type_index type);
// The demangled name with every namespace (and class) qualifier dropped.
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);

} // namespace Corvel
