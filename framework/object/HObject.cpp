/*
 * Implements the base behaviour as a thin layer over the owner scene object and its transform.
 * Most shortcuts go through other virtual accessors, so an override of Position or SetRotation
 * also reaches the helpers built on it. Movement computes one step, asks the arrival tests, then
 * either snaps to the target or takes the step. Event registration keeps a record per handler, and
 * OnDisable and OnDestroy each take back the records of their own moment, which is why overrides
 * have to call the base version.
 */
#include "framework/object/HObject.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/reflection/Demangle.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/routine/Routine.h"
#include "framework/event/HEventHandler.h"
#include "framework/object/HReflection.h"
#include "framework/object/HUtil.h"

namespace Halvorn {

namespace {

// At or below this length a vector counts as having no direction, which keeps the division below
// away from zero.
constexpr float kZeroLength = 0.00001f;

Corvel::Vector3 NormalizedOrZero(Corvel::Vector3 v) {
  float length = v.Magnitude();
  return length > kZeroLength ? v / length : Corvel::Vector3::Zero();
}

// Degrees between a and b, acos of the clamped normalised dot product.
double AngleBetween(Corvel::Vector3 a, Corvel::Vector3 b, double lengths) {
  // `lengths` is the product of both vectors' lengths and must not be zero; Overshoots checks that
  // first.
  double cosine = static_cast<double>(Corvel::Vector3::Dot(a, b)) / lengths;
  // Rounding can push the cosine slightly past 1 or -1, where acos would give NaN.
  return std::acos(std::clamp(cosine, -1.0, 1.0)) * Corvel::Mathf::kRad2Deg;
}

// Steps 2 and 3 of the arrival test: would `next` carry the object past the
// destination?
bool Overshoots(Corvel::Vector3 a, Corvel::Vector3 b) {
  // One root of the product gives both lengths multiplied. For a = (1,0,0) and b = (-2,0,0) it is
  // 2, the dot product is -2, the cosine -1 and the angle 180, so the step went past.
  double lengths = std::sqrt(static_cast<double>(a.SqrMagnitude()) * static_cast<double>(b.SqrMagnitude()));
  // With a zero vector there is no angle. A step that lands exactly on the destination is
  // therefore no overshoot; the distance check reports the arrival on the next call.
  if (lengths < 1e-15) return false;
  return AngleBetween(a, b, lengths) > 90.0;
}

// Both parameters are taken by value so that the routine owns the callback while it waits.
Corvel::Routine DelayRoutine(float delay, std::function<void()> callback) {
  co_await Corvel::WaitForSeconds(delay);
  callback();
}

} // namespace

// SetGuid can replace this id later, and nothing checks the new one for duplicates.
HObject::HObject() : _guid(HUtil::CreateUniqueId()) {}

Corvel::Transform& HObject::Tf() const { return *GetTransform(); }

// ----- properties

const std::string& HObject::LogTag() {
  // Worked out on first use because typeid in the constructor would name HObject and not the
  // derived class.
  if (!_log_tag) _log_tag = Corvel::ShortTypeName(typeid(*this));
  return *_log_tag;
}

void HObject::SetLogTag(std::string tag) { _log_tag = std::move(tag); }
std::int64_t HObject::Guid() const { return _guid; }
void HObject::SetGuid(std::int64_t guid) { _guid = guid; }
// Goes through the virtual Guid, so overriding that one changes both ids together.
std::int64_t HObject::EntityGuid() const { return Guid(); }
void HObject::SetEntityGuid(std::int64_t guid) { SetGuid(guid); }
const std::string& HObject::Name() const { return Owner()->Name(); }
void HObject::SetName(std::string name) { Owner()->SetName(std::move(name)); }
int HObject::Layer() const { return Owner()->Layer(); }
void HObject::SetLayer(int layer) { Owner()->SetLayer(layer); }
Corvel::Transform* HObject::ParentTransform() const { return Tf().Parent(); }

Corvel::Vector3 HObject::LocalPosition() const { return Tf().LocalPosition(); }
void HObject::SetLocalPosition(Vector3 position) { Tf().SetLocalPosition(position); }
Corvel::Vector3 HObject::Position() const { return Tf().Position(); }
void HObject::SetPosition(Vector3 position) { Tf().SetPosition(position); }
// The centre is the plain position until a subclass overrides it.
Corvel::Vector3 HObject::CenterPosition() const { return Position(); }
void HObject::SetCenterPosition(Vector3 position) { SetPosition(position); }

float HObject::LocalRotationY() const { return LocalRotation().EulerAngles().y; }
void HObject::SetLocalRotationY(float degrees) { SetLocalRotation(Quaternion::Euler(0, degrees, 0)); }
Corvel::Quaternion HObject::LocalRotation() const { return Tf().LocalRotation(); }
void HObject::SetLocalRotation(Quaternion rotation) { Tf().SetLocalRotation(rotation); }
float HObject::RotationY() const { return Rotation().EulerAngles().y; }
void HObject::SetRotationY(float degrees) { SetRotation(Quaternion::Euler(0, degrees, 0)); }
Corvel::Quaternion HObject::Rotation() const { return Tf().Rotation(); }
void HObject::SetRotation(Quaternion rotation) { Tf().SetRotation(rotation); }

Corvel::Vector3 HObject::ForwardDirection() const { return Tf().Forward(); }
void HObject::SetForwardDirection(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
Corvel::Vector3 HObject::LocalForwardDirection() const { return Tf().InverseTransformVector(Tf().Forward()); }
void HObject::SetLocalForwardDirection(Vector3 direction) { SetLocalRotation(Quaternion::LookRotation(direction)); }
Corvel::Vector3 HObject::RightDirection() const { return Tf().Right(); }
Corvel::Vector3 HObject::UpDirection() const { return Tf().Up(); }

// ----- lifecycle

void HObject::OnDisable() { UnregisterAutoEvents(eEntityEventAutoRemove::Disable); }

// The engine disables an active object before destroying it, so the Disable
// records were handled then; what is left of them is dropped here.
void HObject::OnDestroy() {
  if (_destroyed) return;
  // Has to come before the reset, which would otherwise discard the Destroy records with their
  // handlers still registered.
  UnregisterAutoEvents(eEntityEventAutoRemove::Destroy);
  _autoRemoveEventNames.reset();
  _destroyed = true;
}

// Takes the whole scene object, with the other components on it, and not just this one.
void HObject::Destroy() { Owner()->GetWorld().Destroy(Owner()); }

// ----- movement

bool HObject::MoveTowards(Vector3 target, float movement, bool lookAt, float checkDist) {
  Vector3 current = LocalPosition();
  Vector3 dir = NormalizedOrZero(target - current);
  // From (0,0,0) to (1,0,0) with a movement of 3, next is (3,0,0). The way left turns round to
  // (-2,0,0), so the object is put on the target instead of beyond it.
  Vector3 next = current + dir * movement;
  if (IsArriveDestination(current, target, next, checkDist)) {
    SetLocalPosition(target);
    return true;
  }
  // With the default checkDist the target is at least 0.1 away here, so dir has a length of one. A
  // checkDist of zero or less gives up that guarantee.
  if (lookAt) SetLocalRotation(Quaternion::LookRotation(dir));
  SetLocalPosition(next);
  return false;
}

bool HObject::MoveTowardsXZ(Vector3 target, float movement, bool lookAt, float checkDist) {
  Vector3 current = LocalPosition();
  Vector3 dir = NormalizedOrZero(target - current);
  // The step runs along all three axes, as in MoveTowards; only the arrival test differs. On
  // arrival the object takes the target's height too.
  Vector3 next = current + dir * movement;
  if (IsArriveDestinationXZ(current, target, next, checkDist)) {
    SetLocalPosition(target);
    return true;
  }
  if (lookAt) SetLocalRotation(Quaternion::LookRotation(dir));
  SetLocalPosition(next);
  return false;
}

bool HObject::IsArriveDestination(Vector3 cur_pos, Vector3 dest_pos, Vector3 nextPos, float checkDist) {
  if (Vector3::Distance(cur_pos, dest_pos) < checkDist) return true;
  return Overshoots(dest_pos - cur_pos, dest_pos - nextPos);
}

// The horizontal distance decides arrival; the overshoot test keeps the
// reading the game has always had: X and Y of the way left (Z as 0) against
// the full way left after the step. No caller of the game depends on it.
bool HObject::IsArriveDestinationXZ(Vector3 cur_pos, Vector3 dest_pos, Vector3 nextPos, float checkDist) {
  Vector3 left = dest_pos - cur_pos;
  // Height is left out: a way left of (0.03, 5, 0.04) measures 0.05 and counts as arrived at the
  // default 0.1.
  float horizontal = std::sqrt(left.x * left.x + left.z * left.z);
  if (horizontal < checkDist) return true;
  return Overshoots(Vector3{left.x, left.y, 0.0f}, dest_pos - nextPos);
}

void HObject::RotateTowards(Vector3 target, float t) {
  Vector3 d = target - Position();
  // Dropping Y keeps the turn level, whatever the height of the target.
  d.y = 0;
  // Too short a horizontal distance gives no dependable direction, so the rotation stays as it is.
  if (d.Magnitude() < 0.1f) return;
  // `t` is the share of the turn made by this call: 0 changes nothing, 1 completes it.
  SetLocalRotation(Quaternion::Slerp(LocalRotation(), Quaternion::LookRotation(d), t));
}

void HObject::LookAt(const HObject* targetObject, bool interpolate, float rotationSpeed) {
  if (!targetObject) return;
  LookAt(targetObject->Position(), interpolate, rotationSpeed);
}

void HObject::LookAt(Vector3 position, bool interpolate, float rotationSpeed) {
  Vector3 dir = NormalizedOrZero(position - Position());
  if (dir.Magnitude() <= 0.1f) return;  // the two positions coincide
  // Turns only part of the way, so it has to be called every frame. A frame time of 0.02 with a
  // rotationSpeed of 5 covers 0.1 of the remaining turn.
  if (interpolate) dir = Vector3::Slerp(Tf().Forward(), dir, Corvel::Time::deltaTime() * rotationSpeed);
  SetRotation(Quaternion::LookRotation(dir));
}

void HObject::LookRotation(Quaternion rotation, bool /*interpolate*/) { SetRotation(rotation); }

float HObject::GetAngleFromForward(Vector3 worldDirection) const {
  Vector3 local = Tf().InverseTransformDirection(worldDirection);
  // x comes first so that 0 lies ahead on z: local (1,0,0) gives 90, (-1,0,0) gives -90. The local
  // Y plays no part.
  return std::atan2(local.x, local.z) * Corvel::Mathf::kRad2Deg;
}

// ----- parenting

void HObject::SetParent(Corvel::Transform* parent) { Tf().SetParent(parent, Corvel::KeepWorld::Yes); }
// Both this and the scene object overload end in the virtual Transform overload, so overriding
// that one catches all three. Null is passed on as a null transform.
void HObject::SetParent(Corvel::Component* parent) { SetParent(parent ? parent->GetTransform() : nullptr); }
void HObject::SetParent(Corvel::SceneObject* go) { SetParent(go ? go->GetTransform() : nullptr); }
void HObject::ResetTransform(bool scale) { HUtil::ResetTransform(GetTransform(), scale); }

// ----- named methods

const Corvel::MethodInfo* HObject::FindMethod(std::string_view methodName) const {
  return HReflection::FindMethod(*this, methodName);
}

bool HObject::HasMethod(std::string_view methodName) const { return FindMethod(methodName) != nullptr; }

std::any HObject::InvokeMethod(std::string_view methodName, std::span<const std::any> argus) {
  const Corvel::MethodInfo* method = FindMethod(methodName);
  // A void method also gives an empty result; HasMethod tells the two cases apart.
  if (!method) return {};
  Corvel::InvokeResult result = method->Invoke(*this, argus);
  if (!result) throw std::invalid_argument(result.Error());
  return result.Value();
}

std::any HObject::InvokeMethod(std::int64_t /*component_guid*/, std::string_view methodName,
                               std::span<const std::any> argus) {
  // The id is ignored in the base class; the call always goes to this object.
  return InvokeMethod(methodName, argus);
}

// ----- delayed calls

void HObject::DelayRun(float delay, std::function<void()> callback) {
  StartRoutine(DelayRoutine(delay, std::move(callback)));
}

// ----- events

void HObject::RecordAutoRemove(bool global, eEntityEventAutoRemove autoRemove, std::string_view eventName) {
  // Without a record the handler stays registered until someone unregisters it explicitly.
  if (autoRemove == eEntityEventAutoRemove::None) return;
  if (!_autoRemoveEventNames) _autoRemoveEventNames.emplace();
  // The name is copied because the caller's view may be gone by the time the record is used.
  _autoRemoveEventNames->push_back(AutoRemoveRecord{global, autoRemove, std::string(eventName)});
}

void HObject::RegisterEntityEvent(std::string_view eventName, const HEventCallback& handler,
                                  eEntityEventAutoRemove autoRemove) {
  // Registering the same name twice leaves two records, and removal then unregisters that name
  // twice.
  RecordAutoRemove(false, autoRemove, eventName);
  HEventHandler::RegisterEvent(Owner(), eventName, handler);
}

void HObject::RegisterGlobalEvent(std::string_view eventName, const HEventCallback& handler,
                                  eEntityEventAutoRemove autoRemove) {
  RecordAutoRemove(true, autoRemove, eventName);
  HEventHandler::RegisterEvent(eventName, handler);
}

void HObject::UnregisterAutoEvents(eEntityEventAutoRemove removeEvent) {
  if (!_autoRemoveEventNames) return;
  for (const AutoRemoveRecord& record : *_autoRemoveEventNames) {
    // Records of the other moment stay in the list for their own hook.
    if (record.moment != removeEvent) continue;
    if (record.global) HEventHandler::UnregisterEvent(record.eventName);
    else HEventHandler::UnregisterEvent(Owner(), record.eventName);
  }
  // Erased after the loop, since erasing inside it would invalidate the iteration. Without this,
  // each disable and enable cycle would pile up stale records.
  std::erase_if(*_autoRemoveEventNames, [removeEvent](const AutoRemoveRecord& r) { return r.moment == removeEvent; });
}

} // namespace Halvorn
