#pragma once
// Everything that stands on the board: the dinosaur, monsters, items and map
// objects. A unit has an action state and hit points, a tile position taken
// from its world position, placement onto a tile when a level starts, and a
// few geometric queries. Its main collider (the first on its object or its
// children) is what the dinosaur's reach and the pickers find.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ZvBaseObject.h"
#include "game/stage/ZvStageTypes.h"

namespace Corvel {
class AnimationController;
class Collider;
class SceneObject;
class Transform;
} // namespace Corvel

namespace Halvorn::Zarvo {

class ZvTileMap;

class ZvMapUnit : public ZvBaseObject {
public:
  // Effect templates by resource path; authored, not used by the game.
  struct NSetting {
    std::string BirthEffect;
    std::string HitEffect;
    std::string DestroyEffect;
  };
  struct NProperty {
    float MaxHP = 100.0f;
    float MoveSpeed = 1.0f;
  };
  struct NState {
    eAvatarState ActionState = eAvatarState::Unknown;
    float HP = 0.0f;
  };

  NSetting Setting;
  NProperty Property;
  NState State;

  // ----- overridable properties
  virtual eMapUnitType UnitType() const { return eMapUnitType::Unknown; }
  virtual Corvel::Collider* MainCollider() const;
  virtual void SetMainCollider(Corvel::Collider* collider);
  virtual float HP() const { return State.HP; }
  virtual void SetHP(float hp) { State.HP = hp; }
  virtual bool IsLive() const { return HP() > 0.0f; }

  eAvatarState ActionState() const { return State.ActionState; }
  void SetActionState(eAvatarState state) { State.ActionState = state; }
  Corvel::AnimationController* Animator() const;

  // ----- where it stands
  std::int32_t TileX() const;
  std::int32_t TileZ() const;
  Corvel::Vector3 TilePosition() const;
  // The tile under the unit on the current board; null off the 9 x 9 grid.
  ZvTileMap* CurrentTileMap() const;
  // Onto its tile centre at unit height; for authoring.
  void SnapTileMap();
  // The "Buffs" child made at level start, or null before.
  Corvel::Transform* BuffRoot() const;
  // A unit that is gone for the game: torn down, or marked for destruction
  // this frame (a defeated monster, a collected item).
  bool IsGone() const;

  // ----- overridable operations
  // Places the unit on the tile centre of `initTilePos` at unit height.
  virtual void OnStartGameLevel(Corvel::Vector3 initTilePos);
  virtual void OnBirth() {}
  virtual void OnHit(eDamageType damageType, float damage);
  virtual void OnDie() {}
  // Not used by the game: the distance in the board's plane.
  virtual float DistanceXZ(const ZvMapUnit& target) const;

  // ----- geometry
  float Distance(const ZvMapUnit& target) const;
  float Distance(Corvel::Vector3 center) const;
  bool InRange(Corvel::Vector3 center, float range) const;
  float GetAngle(Corvel::Vector3 lookCenter) const;
  float GetAngle(const ZvMapUnit& target) const;
  static float GetAngle(Corvel::Vector3 center, Corvel::Vector3 target, Corvel::Vector3 dir);
  // The launch velocity that reaches `target` from `origin` in `timeToTarget`
  // seconds under gravity.
  static Corvel::Vector3 calculateBestThrowSpeed(Corvel::Vector3 origin, Corvel::Vector3 target,
                                                 float timeToTarget);
  // The gravity projectiles fall with.
  static constexpr float kGravity = 9.81f;

  void Awake() override;
  void OnDestroy() override;

protected:
  void SetAnimator(Corvel::AnimationController* animator);

private:
  void ClearBuffs();

  Corvel::Ref<Corvel::AnimationController> _animator;
  Corvel::Ref<Corvel::Collider> _mainCollider;
  Corvel::Ref<Corvel::Transform> _buffRootTM;
  std::string _effectSoundName;
  Corvel::Ref<Corvel::SceneObject> _healthDisplay;
  float _healthDisplayTime = 0.0f;
};

} // namespace Halvorn::Zarvo
