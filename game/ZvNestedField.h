#pragma once
// Registers a field of a nested settings record as "Record.Field", the way
// layouts and level templates name it (a root's "GameSetting.StartStage").
// Only the registration files include this: it brings in the field codecs.
#include <string>
#include <utility>

#include "engine/reflection/TypeBuilder.h"

namespace Halvorn::Zarvo {

template <class T, class R, class V>
void NestedField(Corvel::TypeBuilder<T>& type, std::string name, R T::*record, V R::*field) {
  type.Property(
      std::move(name), [record, field](const T& object) { return (object.*record).*field; },
      [record, field](T& object, V value) { (object.*record).*field = std::move(value); });
}

} // namespace Halvorn::Zarvo
