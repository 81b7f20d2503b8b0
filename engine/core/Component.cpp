/*
 * Answers from the owning object, with null or an empty name when there is none.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"

namespace Corvel {

Transform* Component::GetTransform() const { return _owner ? _owner->GetTransform() : nullptr; }

const std::string& Component::Name() const {
  static const std::string kNone;
  return _owner ? _owner->Name() : kNone;
}

} // namespace Corvel
