/*
 * Derives a unit's tile, its level-start placement and its distances and angles from its
 * transform. Tile coordinates are worked out from Position() on each call and not stored, so
 * moving the unit is all it takes to change its tile. Awake fills the hit points and the main
 * collider. OnStartGameLevel prepares an empty buff root, places the unit and calls OnBirth last,
 * so an override of OnBirth sees the final position.
 */
#include "game/stage/ZvMapUnit.h"

#include <cmath>

#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/ZvBase.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"

namespace Halvorn::Zarvo {

namespace {

constexpr const char* kBuffsName = "Buffs";
// Below this product of lengths two vectors have no angle between them.
constexpr float kAngleEpsilon = 1.0e-15f;

float AngleBetween(Corvel::Vector3 from, Corvel::Vector3 to) {
  if (from.Magnitude() * to.Magnitude() < kAngleEpsilon) return 0.0f;
  return Corvel::Vector3::Angle(from, to);
}

} // namespace

Corvel::Collider* ZvMapUnit::MainCollider() const { return _mainCollider.Get(); }

void ZvMapUnit::SetMainCollider(Corvel::Collider* collider) { _mainCollider = collider; }

Corvel::AnimationController* ZvMapUnit::Animator() const { return _animator.Get(); }

void ZvMapUnit::SetAnimator(Corvel::AnimationController* animator) { _animator = animator; }

std::int32_t ZvMapUnit::TileX() const { return ZvBase::ToIndex(ZvBase::WorldToTileX(Position().x)); }

// The board lies in the x-z plane, so world z goes through the conversion named for tile Y.
std::int32_t ZvMapUnit::TileZ() const { return ZvBase::ToIndex(ZvBase::WorldToTileY(Position().z)); }

Corvel::Vector3 ZvMapUnit::TilePosition() const { return ZvBase::WorldToTile(Position()); }

// Null also when the unit has no board, so callers need a single test for both cases.
ZvTileMap* ZvMapUnit::CurrentTileMap() const {
  ZvStageGameMap* board = StageGameMap();
  return board ? board->GetTileMap(TileX(), TileZ()) : nullptr;
}

void ZvMapUnit::SnapTileMap() { SetPosition(ZvBase::TileToWorld(TilePosition())); }

Corvel::Transform* ZvMapUnit::BuffRoot() const { return _buffRootTM.Get(); }

// The torn-down test comes first, so Owner() is not asked once the unit is torn down.
bool ZvMapUnit::IsGone() const { return IsTornDown() || Owner()->IsDestroyRequested(); }

void ZvMapUnit::Awake() {
  ZvBaseObject::Awake();
  SetHP(Property.MaxHP);
  // Inactive children are searched too, so a collider that is switched off at this moment is still
  // found.
  _mainCollider = Owner()->GetComponentInChildren<Corvel::Collider>(Corvel::IncludeInactive::Yes);
}

void ZvMapUnit::OnDestroy() {
  ClearBuffs();
  ZvBaseObject::OnDestroy();
}

void ZvMapUnit::OnStartGameLevel(Corvel::Vector3 initTilePos) {
  // The dinosaur is reused for every level: it keeps one "Buffs" child and
  // starts each level with it empty, rather than gaining another each time.
  if (Corvel::Transform* buffs = _buffRootTM.Get()) {
    ClearBuffs();
    // The root is lined up with the unit before the unit moves; being its child, it is then
    // carried along to the tile.
    buffs->SetPosition(Position());
  } else {
    Corvel::SceneObject* made = Corvel::SceneObject::Create(kBuffsName, Owner());
    made->GetTransform()->SetPosition(Position());
    _buffRootTM = made->GetTransform();
  }
  SetPosition(ZvBase::TileToWorld(initTilePos));
  OnBirth();
}

void ZvMapUnit::ClearBuffs() {
  Corvel::Transform* buffs = _buffRootTM.Get();
  if (!buffs) return;
  Corvel::SceneObject* root = buffs->Owner();
  // Runs from the last child down, because detaching one shifts those after it: three children go
  // as 2, 1, 0, where counting up would skip some. Detaching also empties the root at once,
  // whenever the destruction itself takes effect.
  for (int i = root->ChildCount() - 1; i >= 0; --i) {
    Corvel::SceneObject* child = root->GetChild(i);
    child->SetParent(nullptr);
    Corvel::Destroy(child);
  }
}

void ZvMapUnit::OnHit(eDamageType damageType, float damage) {
  (void)damageType;
  _healthDisplayTime = 2.0f;
  // There is no clamp at 0: a hit of 150 on 100 points stores -50, and IsLive() then reads false
  // because it asks for more than 0.
  SetHP(HP() - damage);
}

float ZvMapUnit::DistanceXZ(const ZvMapUnit& target) const {
  Corvel::Vector3 a = Position();
  Corvel::Vector3 b = target.Position();
  return std::hypot(a.x - b.x, a.z - b.z);
}

float ZvMapUnit::Distance(const ZvMapUnit& target) const {
  return Corvel::Vector3::Distance(Position(), target.Position());
}

float ZvMapUnit::Distance(Corvel::Vector3 center) const { return Corvel::Vector3::Distance(Position(), center); }

// The limit is exclusive: a unit exactly `range` away is outside.
bool ZvMapUnit::InRange(Corvel::Vector3 center, float range) const { return Distance(center) < range; }

float ZvMapUnit::GetAngle(Corvel::Vector3 lookCenter) const {
  // Both vectors are local, so lookCenter must be in the space of this unit's parent. A point on
  // the unit itself gives 0.
  return AngleBetween(LocalForwardDirection(), lookCenter - LocalPosition());
}

float ZvMapUnit::GetAngle(const ZvMapUnit& target) const { return GetAngle(target.LocalPosition()); }

float ZvMapUnit::GetAngle(Corvel::Vector3 center, Corvel::Vector3 target, Corvel::Vector3 dir) {
  return AngleBetween(target - center, dir);
}

Corvel::Vector3 ZvMapUnit::calculateBestThrowSpeed(Corvel::Vector3 origin, Corvel::Vector3 target,
                                                   float timeToTarget) {
  constexpr float kNoDistance = 1.0e-5f;
  Corvel::Vector3 flat{target.x - origin.x, 0.0f, target.z - origin.z};
  float distance = flat.Magnitude();
  Corvel::Vector3 horizontal = Corvel::Vector3::Zero();
  if (distance > kNoDistance) horizontal = flat / distance * (distance / timeToTarget);
  // Half of gravity times the flight time cancels the fall. From (0, 0, 0) to (3, 0, 4) in 2
  // seconds the flat distance is 5, and the result is (1.5, 9.81, 2). timeToTarget must be above
  // 0, as it divides here and above.
  float vertical = (target.y - origin.y) / timeToTarget + 0.5f * kGravity * timeToTarget;
  return {horizontal.x, vertical, horizontal.z};
}

} // namespace Halvorn::Zarvo
