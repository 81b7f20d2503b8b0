/*
 * Renames the owning object in Start, raising the shared counter before using it.
 */
#include "game/ZvIpName.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "game/ZvBase.h"

namespace Halvorn::Zarvo {

void ZvIpName::Start() {
  ++ZvBase::UniqueID;
  Owner()->SetName("InputField" + std::to_string(ZvBase::UniqueID));
}

} // namespace Halvorn::Zarvo
