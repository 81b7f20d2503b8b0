#pragma once
// A world placement composed down a UI hierarchy one level at a time, so a
// walk over a whole canvas (ray casts, draw lists) costs one step per object
// instead of a walk to the root for each. Unrotated levels, the usual case,
// skip the quaternion arithmetic.
#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Corvel {

struct UiPlacement {
  Vector3 position = Vector3::Zero();
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale = Vector3::One();
  bool rotated = false;

  // The world placement of `transform`, walking up to its root.
  static UiPlacement Of(const Transform& transform);
  UiPlacement Child(const Transform& child) const;

  Vector3 ToWorld(Vector3 local) const;
  // A screen point into local x, y; the depth is ignored, as a screen-space
  // canvas is seen straight on.
  Vector2 ToLocal(Vector2 world) const;
  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> Corners(const Rect& local) const;
  // The screen-aligned bounds of the corners.
  static Rect Bounds(const std::array<Vector3, 4>& corners);
};

} // namespace Corvel
