#pragma once
// Objects outside a copied subtree that its fields refer to. A copy made from
// live objects keeps such references pointing at the same outside objects;
// inside the template they go by ids that only this table knows.
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Corvel {

using ExternalTargets = std::unordered_map<std::string, Ref<SceneObject>>;

} // namespace Corvel
