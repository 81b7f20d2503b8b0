/*
 * Turns the compiler's type symbols into readable names: the symbol is demangled and, for the
 * short form, every "::" is then cut out along with the qualifier before it.
 */
#include "engine/reflection/Demangle.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Corvel {

namespace {

bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the qualifier that ends just before `colons` begins: an identifier,
// or the compiler's "(anonymous namespace)".
std::size_t QualifierStart(const std::string& name, std::size_t colons) {
  std::size_t start = colons;
  if (start > 0 && name[start - 1] == ')') {
    std::size_t open = name.rfind('(', start - 1);
    return open == std::string::npos ? start : open;
  }
  while (start > 0 && IsIdentifierChar(name[start - 1])) --start;
  return start;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, hence std::free as the deleter; if it fails,
  // the caller gets the raw symbol.
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

std::string WithoutQualifiers(std::string name) {
  // Each pass removes at least the "::" itself, so the loop ends. "Corvel::Ref<Game::Spinner>"
  // becomes "Ref<Game::Spinner>", then "Ref<Spinner>", because the backward scan for the second
  // qualifier stops at '<'.
  for (std::size_t colons = name.find("::"); colons != std::string::npos; colons = name.find("::")) {
    std::size_t start = QualifierStart(name, colons);
    name.erase(start, colons + 2 - start);
  }
  return name;
}

} // namespace

std::string DemangledName(const std::type_info& type) { return Demangle(type.name()); }
std::string DemangledName(std::type_index type) { return Demangle(type.name()); }
std::string ShortTypeName(const std::type_info& type) { return WithoutQualifiers(DemangledName(type)); }
std::string ShortTypeName(std::type_index type) { return WithoutQualifiers(DemangledName(type)); }

} // namespace Corvel
