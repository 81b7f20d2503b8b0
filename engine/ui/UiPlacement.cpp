/*
 * Composes position, rotation and scale from the root of a hierarchy downwards, and converts
 * points and rectangles with the result. Of recurses up to the root and applies Child on the way
 * back, so parents are always composed before their children.
 */
#include "engine/ui/UiPlacement.h"

#include <algorithm>

namespace Corvel {

namespace {

// w needs no test: a unit quaternion with x, y and z at zero does not rotate, whether w is 1 or
// -1.
bool IsIdentity(Quaternion q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f; }
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

} // namespace

UiPlacement UiPlacement::Of(const Transform& transform) {
  const Transform* parent = transform.Parent();
  return parent ? Of(*parent).Child(transform) : UiPlacement{}.Child(transform);
}

UiPlacement UiPlacement::Child(const Transform& child) const {
  UiPlacement p;
  // The parent's scale applies before its rotation: a local x of 10 under scale 2 is 20 along the
  // parent's turned axis.
  Vector3 local = Vector3::Scale(scale, child.LocalPosition());
  p.position = position + (rotated ? rotation * local : local);
  Quaternion own = child.LocalRotation();
  bool ownRotated = !IsIdentity(own);
  p.rotated = rotated || ownRotated;
  p.rotation = !ownRotated ? rotation : (rotated ? rotation * own : own);
  p.scale = Vector3::Scale(scale, child.LocalScale());
  return p;
}

Vector3 UiPlacement::ToWorld(Vector3 local) const {
  Vector3 scaled = Vector3::Scale(scale, local);
  return position + (rotated ? rotation * scaled : scaled);
}

Vector2 UiPlacement::ToLocal(Vector2 world) const {
  // Undoes ToWorld in reverse order: position, rotation, then scale. An axis of zero scale gives 0
  // instead of a division by zero.
  Vector3 offset{world.x - position.x, world.y - position.y, 0.0f};
  if (rotated) offset = rotation.Inverse() * offset;
  return {offset.x * SafeInverse(scale.x), offset.y * SafeInverse(scale.y)};
}

std::array<Vector3, 4> UiPlacement::Corners(const Rect& r) const {
  return {ToWorld({r.XMin(), r.YMin(), 0.0f}), ToWorld({r.XMin(), r.YMax(), 0.0f}),
          ToWorld({r.XMax(), r.YMax(), 0.0f}), ToWorld({r.XMax(), r.YMin(), 0.0f})};
}

Rect UiPlacement::Bounds(const std::array<Vector3, 4>& c) {
  Vector2 min{c[0].x, c[0].y};
  Vector2 max = min;
  for (const Vector3& corner : c) {
    min = Vector2::Min(min, {corner.x, corner.y});
    max = Vector2::Max(max, {corner.x, corner.y});
  }
  return Rect::FromMinMax(min, max);
}

} // namespace Corvel
