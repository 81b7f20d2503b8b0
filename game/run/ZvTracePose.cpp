/*
 * Reduces the dinosaur's world position and forward vector to whole tile numbers and one of four
 * facing words.
 */
#include "game/run/ZvTracePose.h"

#include <cmath>

#include "game/ZvBase.h"
#include "game/stage/ZvMainAvatar.h"

namespace Halvorn::Zarvo {

namespace {

const char* FacingName(Corvel::Vector3 forward) {
  // An exact tie between the axes goes to z, and a zero vector gives "Up".
  if (std::abs(forward.x) > std::abs(forward.z)) return forward.x > 0 ? "Right" : "Left";
  return forward.z >= 0 ? "Up" : "Down";
}

} // namespace

ZvTracePose ZvTracePose::Of(const ZvMainAvatar& dinosaur) {
  const Corvel::Vector3 at = dinosaur.Position();
  ZvTracePose pose;
  // Flooring takes -0.3 to tile -1, where a bare cast would give 0.
  pose.tileX = static_cast<std::int32_t>(std::floor((at.x + 0.5f - ZvBase::TileStartX) / ZvBase::TileWidth));
  pose.tileZ = static_cast<std::int32_t>(std::floor((at.z + 0.5f - ZvBase::TileStartZ) / ZvBase::TileHeight));
  pose.facing = FacingName(dinosaur.ForwardDirection());
  return pose;
}

} // namespace Halvorn::Zarvo
