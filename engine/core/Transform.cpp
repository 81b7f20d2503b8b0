/*
 * Stores placement relative to the parent and derives world values by walking the parent chain on
 * each query, so nothing cached can go stale when an ancestor moves. World setters go the other
 * way: they convert the value into the parent's space and store it through the local setters.
 * Hierarchy calls are forwarded to the owning scene object, which holds the tree.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Corvel {

namespace {

using Placement = Transform::WorldPose;

// A zero scale maps to 0 instead of infinity, so inverse transforms through a flattened axis stay
// finite.
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 InverseScale(Vector3 v, Vector3 scale) {
  return {v.x * SafeInverse(scale.x), v.y * SafeInverse(scale.y), v.z * SafeInverse(scale.z)};
}

// Composes the chain from the root down in one pass, so deep hierarchies
// (block stacks nest deeply) cost one walk per query. The walk recurses
// rather than collecting the chain, so a query allocates nothing: physics
// queries ask this of every collider.
Placement WorldPlacement(const Transform* t) {
  if (!t) return {};
  Placement p = WorldPlacement(t->Parent());
  // Position comes first because it needs the parent's rotation and scale, which the next lines
  // overwrite. With a parent at x 1 and scale 2, unrotated, a child at local x 3 lands at 1 + 2 *
  // 3 = 7.
  p.position = p.position + p.rotation * Vector3::Scale(p.scale, t->LocalPosition());
  p.rotation = p.rotation * t->LocalRotation();
  p.scale = Vector3::Scale(p.scale, t->LocalScale());
  return p;
}

} // namespace

void Transform::SetLocalPosition(Vector3 position) { _localPosition = position; }
// Normalizing on each write keeps length errors from building up when rotations are repeatedly
// multiplied and stored.
void Transform::SetLocalRotation(Quaternion rotation) { _localRotation = rotation.Normalized(); }
void Transform::SetLocalScale(Vector3 scale) { _localScale = scale; }

Transform::WorldPose Transform::GetWorldPose() const { return WorldPlacement(this); }
Vector3 Transform::Position() const { return WorldPlacement(this).position; }
Quaternion Transform::Rotation() const { return WorldPlacement(this).rotation; }
Vector3 Transform::LossyScale() const { return WorldPlacement(this).scale; }

void Transform::SetPosition(Vector3 position) {
  const Transform* parent = Parent();
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  SetLocalRotation(parent ? parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
  Vector3 direction = worldPoint - Position();
  // The limit is on the squared length, so a target closer than about 1e-6 units gives no usable
  // direction and the rotation stays as it is.
  if (direction.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, up));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Placement p = WorldPlacement(this);
  return p.position + p.rotation * Vector3::Scale(p.scale, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Placement p = WorldPlacement(this);
  // Undoes TransformPoint in reverse order: offset, then rotation, then scale.
  return InverseScale(p.rotation.Inverse() * (world - p.position), p.scale);
}

// Leaves out the position, so it suits offsets, not points; unlike TransformDirection it applies
// scale.
Vector3 Transform::TransformVector(Vector3 local) const {
  Placement p = WorldPlacement(this);
  return p.rotation * Vector3::Scale(p.scale, local);
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  Placement p = WorldPlacement(this);
  return InverseScale(p.rotation.Inverse() * world, p.scale);
}

Transform* Transform::Parent() const {
  SceneObject* parent = Owner() ? Owner()->Parent() : nullptr;
  return parent ? parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, KeepWorld keep) {
  // A null parent makes the object a root of its world.
  Owner()->SetParent(parent ? parent->Owner() : nullptr, keep);
}

int Transform::ChildCount() const { return Owner()->ChildCount(); }

Transform* Transform::GetChild(int index) const {
  SceneObject* child = Owner()->GetChild(index);
  return child ? child->GetTransform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* found = Owner()->FindPath(path);
  return found ? found->GetTransform() : nullptr;
}

int Transform::GetSiblingIndex() const { return Owner()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { Owner()->SetSiblingIndex(index); }

void Transform::SetAsLastSibling() {
  const SceneObject* parent = Owner()->Parent();
  // A root has no parent to count children, so its siblings are the world's roots.
  int count = parent ? parent->ChildCount() : static_cast<int>(Owner()->GetWorld().Roots().size());
  SetSiblingIndex(count - 1);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // Counts the transform itself as its own child, as engines answer it.
  return ancestor && (ancestor == this || Owner()->IsDescendantOf(ancestor->Owner()));
}

} // namespace Corvel
