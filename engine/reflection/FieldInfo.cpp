/*
 * Forwards each operation on a field to the matching function in its Access, so callers need to
 * know neither the component's C++ type nor the field's. All four functions must be filled in,
 * because calling an empty std::function throws std::bad_function_call.
 */
#include "engine/reflection/FieldInfo.h"

#include <nlohmann/json.hpp>

namespace Corvel {

FieldInfo::FieldInfo(std::string name, std::type_index valueType, std::string expected, Access access)
    : _name(std::move(name)), _valueType(valueType), _expected(std::move(expected)), _access(std::move(access)) {}

std::optional<FieldError> FieldInfo::CheckJson(const nlohmann::json& value, FieldContext* context) const {
  return _access.check(value, context);
}

std::optional<FieldError> FieldInfo::SetFromJson(Component& component, const nlohmann::json& value,
                                                 FieldContext* context) const {
  // Nothing here checks that the component is of the registered type; the caller must ensure it.
  return _access.set(component, value, context);
}

nlohmann::json FieldInfo::GetAsJson(const Component& component, FieldContext* context) const {
  return _access.get(component, context);
}

void FieldInfo::VisitReferences(nlohmann::json& value, const ReferenceVisitor& visit) const {
  _access.visitReferences(value, visit);
}

} // namespace Corvel
