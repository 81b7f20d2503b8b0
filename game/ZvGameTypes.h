#pragma once
// Everything the game adds to the engine's registries: its component types
// with their serialised fields (so layouts and level templates can carry
// them) and the importers of its authored formats. Registers the block
// engine's and the framework's types first. Safe to call more than once.
#include <string>
#include <utility>

#include "engine/reflection/TypeBuilder.h"

namespace Halvorn::Zarvo {

void RegisterGameTypes();

// A field of a nested settings record, registered as "Record.Field".
template <class T, class R, class V>
void NestedField(Corvel::TypeBuilder<T>& type, std::string name, R T::*record, V R::*field) {
  type.Property(
      std::move(name), [record, field](const T& object) { return (object.*record).*field; },
      [record, field](T& object, V value) { (object.*record).*field = std::move(value); });
}

} // namespace Halvorn::Zarvo
