/*
 * Default answers for a context that does not override them: checks are refused, lookups find
 * nothing and objects have no id.
 */
#include "engine/reflection/FieldContext.h"

namespace Corvel {

std::optional<std::string> FieldContext::CheckTarget(std::string_view, const RefTarget&) const {
  return "references can only be set inside a template";
}

SceneObject* FieldContext::FindObject(std::string_view) const { return nullptr; }

std::string FieldContext::IdOf(const SceneObject&) { return {}; }

} // namespace Corvel
