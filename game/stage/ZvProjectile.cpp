/*
 * Flies in a straight line to a fixed point, hits the units around the landing place and removes
 * itself. Update does nothing until Initialize has set the path and the _flying flag. A target
 * actor is not followed in flight: Update steers by _targetPoint alone.
 */
#include "game/stage/ZvProjectile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/stage/ZvAvatar.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

using Corvel::Vector3;

void ZvProjectile::Initialize(ZvAvatar* owner, ZvAvatar* target, Vector3 targetPos, std::int32_t attackPower,
                              float moveSpeed, float attackRange, float attackArea) {
  _owner = owner;
  _target = target;
  _targetPoint = targetPos;
  _attackPower = attackPower;
  _moveSpeed = moveSpeed;
  _attackRange = attackRange;
  _attackArea = attackArea;
  _timer = 0.0f;
  if (owner) {
    const Corvel::Transform* firePoint = owner->FirePoint();
    _initPosition = firePoint ? firePoint->Position() : owner->Position();
    SetPosition(_initPosition);
  } else {
    _initPosition = Position();
  }
  // Without a target actor, a point at practically the world origin counts as no destination: the
  // projectile is placed but not launched.
  if (!target && _targetPoint.SqrMagnitude() < kZeroSqr) return;
  _flying = true;
  OnCreated();
}

void ZvProjectile::OnCreated() {
  _birthEffectEmitLastTime = static_cast<float>(Corvel::Time::time());
  EmitCreateEffect(Position());
}

void ZvProjectile::Update() {
  if (!_flying) return;
  // _timer is the fraction of the path covered, not seconds. Dividing by the distance keeps the
  // speed even: 10 units at speed 5 add 0.5 per second and land after 2 seconds.
  const float distance = Vector3::Distance(_initPosition, _targetPoint);
  // No distance to fly: arrived.
  _timer = distance > 0.0f ? _timer + Corvel::Time::deltaTime() * _moveSpeed / distance : 1.0f;
  SetPosition(Vector3::Lerp(_initPosition, _targetPoint, _timer));
  if (_timer >= 1.0f) Arrive();
}

void ZvProjectile::Arrive() {
  // Cleared first, so a further Update cannot land the projectile a second time.
  _flying = false;
  if (const ZvStageGameMap* map = StageGameMap()) {
    for (ZvMapUnit* unit : map->SearchUnits(Position(), _attackArea)) {
      unit->OnHit(_damageType, static_cast<float>(_attackPower));
    }
  }
  if (!_hitEffect.empty()) {
    if (Corvel::SceneObject* effect = Corvel::Resources::InstantiateTemplate(_hitEffect)) {
      effect->GetTransform()->SetPositionAndRotation(Position(), Corvel::Quaternion::Identity());
      effect->SetActive(true);
    }
  }
  Destroy();
}

void ZvProjectile::OnHit(ZvMapUnit* hitActor, Vector3 hitPoint) {
  EmitHitEffect(hitPoint);
  if (!hitActor || hitActor->UnitType() != eMapUnitType::MapObject) return;
  const float now = static_cast<float>(Corvel::Time::time());
  if (_hitSoundLastTime >= 0.0f && now - _hitSoundLastTime < _effectEmit_limitTime) return;
  _hitSoundLastTime = now;
}

bool ZvProjectile::IsArrivedTarget() const {
  // Compares squared lengths, so kZeroSqr is a squared distance too.
  return (Position() - TargetPosition()).SqrMagnitude() < kZeroSqr;
}

// Gives the actor's current position when there is one, which can differ from the point the flight
// ends at.
Vector3 ZvProjectile::TargetPosition() const { return _target ? _target->Position() : _targetPoint; }

void ZvProjectile::DamageToActor(ZvMapUnit* target, float damage, eDamageType damageType) const {
  (void)damageType;
  if (const ZvStageGameMap* map = StageGameMap()) map->DamageToActor(target, damage, _damageType);
}

} // namespace Halvorn::Zarvo
