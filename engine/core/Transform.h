#pragma once
// Placement of a scene object: local position, rotation and scale relative to
// its parent. World values are composed from the parent chain on demand; the
// hierarchy itself (parent, children, order) lives in SceneObject.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

enum class KeepWorld : bool { No = false, Yes = true };

class Transform : public Component {
public:
  Transform() = default;
  ~Transform() override = default;

  Vector3 LocalPosition() const { return _localPosition; }
  virtual void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);
  Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LossyScale() const;
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);

  // Position, rotation and lossy scale in world space from one walk up the
  // parent chain, for code that needs all three of many objects (colliders).
  struct WorldPose {
    Vector3 position = Vector3::Zero();
    Quaternion rotation = Quaternion::Identity();
    Vector3 scale = Vector3::One();
    Vector3 TransformPoint(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }
  };
  WorldPose GetWorldPose() const;

  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  // Turns the object so that its forward is `direction` (world up).
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
  void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());
  void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  // Hierarchy shortcuts; they forward to the owning scene object.
  Transform* Parent() const;
  void SetParent(Transform* parent, KeepWorld keep = KeepWorld::Yes);
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by "/"; inactive ones too.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

protected:
  // Called after the object moved to another parent; UI rectangles re-anchor.
  virtual void OnParentChanged() {}
  friend class SceneObject;

private:
  Vector3 _localPosition = Vector3::Zero();
  Quaternion _localRotation = Quaternion::Identity();
  Vector3 _localScale = Vector3::One();
};

} // namespace Corvel
