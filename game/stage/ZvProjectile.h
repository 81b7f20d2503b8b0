#pragma once
// A flying attack: it flies in a straight line from its owner's launch
// point to a target point at its speed, and on arrival hits every live unit
// within its area, shows its hit effect and is gone. Nothing in the game
// launches one yet; it is kept for flying attacks of later monsters. A
// flight whose start and target coincide arrives at once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ZvBaseObject.h"
#include "game/stage/ZvStageTypes.h"

namespace Halvorn::Zarvo {

class ZvAvatar;
class ZvMapUnit;

class ZvProjectile : public ZvBaseObject {
public:
  // The least time between two hit sounds of one projectile.
  static constexpr float _effectEmit_limitTime = 0.11f;
  // Below this squared length a vector is zero.
  static constexpr float kZeroSqr = 1e-10f;

  virtual void Initialize(ZvAvatar* owner, ZvAvatar* target, Corvel::Vector3 targetPos, std::int32_t attackPower,
                          float moveSpeed, float attackRange, float attackArea);
  virtual void OnCreated();
  virtual void OnHit(ZvMapUnit* hitActor, Corvel::Vector3 hitPoint);
  virtual void EmitCreateEffect(Corvel::Vector3 position) { (void)position; }
  virtual void EmitHitEffect(Corvel::Vector3 position) { (void)position; }

  bool IsArrivedTarget() const;
  Corvel::Vector3 TargetPosition() const;
  void DamageToActor(ZvMapUnit* target, float damage, eDamageType damageType) const;

  float Timer() const { return _timer; }

  std::int32_t _attackPower = 0;
  float _attackArea = 0.0f;
  float _attackRange = 0.0f;
  eDamageType _damageType = eDamageType::Direct;
  float _moveSpeed = 0.0f;
  // The hit and birth effects, by template path.
  std::string _hitEffect;
  std::string _birthEffect;
  std::vector<std::string> _hitBuffs;  // not used
  float _buffProbability = 1.0f;       // not used

  void Update() override;

private:
  void Arrive();

  Corvel::Vector3 _initPosition;
  float _timer = 0.0f;
  Corvel::Ref<ZvAvatar> _owner;
  Corvel::Ref<ZvAvatar> _target;
  Corvel::Vector3 _targetPoint;
  float _birthEffectEmitLastTime = 0.0f;
  float _hitSoundLastTime = -1.0f;
  bool _flying = false;
};

} // namespace Halvorn::Zarvo
