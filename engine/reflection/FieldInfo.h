#pragma once
// A serialised field of a registered component type: a data member, or a
// getter and setter pair, read and written as JSON through its FieldCodec.
// Templates check a field's JSON when they load and set it when they build
// objects; copies of live objects read it back. Looking fields up needs only
// the JSON library's declarations; making one (FieldBinding.h, through
// TypeBuilder) needs the codecs and the whole library.
#include <functional>
#include <optional>
#include <string>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflection/FieldError.h"
#include "engine/reflection/ReferenceVisitor.h"

namespace Corvel {

class Component;
class FieldContext;

class FieldInfo {
public:
  struct Access {
    std::function<std::optional<FieldError>(const nlohmann::json&, FieldContext*)> check;
    std::function<std::optional<FieldError>(Component&, const nlohmann::json&, FieldContext*)> set;
    std::function<nlohmann::json(const Component&, FieldContext*)> get;
    std::function<void(nlohmann::json&, const ReferenceVisitor&)> visitReferences;
  };

  // Made through FieldBinding::ForMember and ForProperty.
  FieldInfo(std::string name, std::type_index valueType, std::string expected, Access access);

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
  std::string _name;
  std::type_index _valueType;
  std::string _expected;
  Access _access;
};

} // namespace Corvel
