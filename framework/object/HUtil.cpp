/*
 * Keeps two independent id counters and puts transforms back to their neutral local state.
 */
#include "framework/object/HUtil.h"

#include "engine/core/Transform.h"

namespace Halvorn {

std::int64_t HUtil::CreateUniqueId() { return ++s_uniqueIndex; }

// Going backwards hands out ids again: after five ids, a value of 2 makes the next one 3.
void HUtil::SetUniqueIndex(std::int64_t value) { s_uniqueIndex = value; }

std::int32_t HUtil::CreateUniqueId32() { return ++s_uniqueIndex32; }

void HUtil::SetUniqueIndex32(std::int32_t value) { s_uniqueIndex32 = value; }

void HUtil::ResetTransform(Corvel::Transform* transform, bool scale) {
  if (!transform) return;
  transform->SetLocalPosition(Corvel::Vector3::Zero());
  transform->SetLocalRotation(Corvel::Quaternion::Identity());
  if (scale) transform->SetLocalScale(Corvel::Vector3::One());
}

} // namespace Halvorn
