#pragma once
// Base of the monsters on the board (Rex, Scal, Cant). A monster acts in
// every game state, also while the pupil is still building the program. A
// monster whose MonsterType is not 0 snaps onto the centre of the tile it
// was authored on before its first frame. AttackTile is where the dinosaur
// is attacked (and, for a Rex, where an attack defeats it).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/level/ZvFailReason.h"
#include "game/stage/ZvAvatar.h"

namespace Halvorn::Zarvo {

class ZvMainAvatar;
class ZvTileMap;

class ZvMonster : public ZvAvatar {
public:
  struct NMonsterState {
    void Reset() {}
  };

  NMonsterState MonsterState;
  std::int32_t MonsterType = 0;
  Corvel::Ref<ZvTileMap> MyTile;  // not read by the game
  Corvel::Ref<ZvTileMap> AttackTile;

  eMapUnitType UnitType() const override { return eMapUnitType::Monster; }
  // Placement, then Idle.
  void OnStartGameLevel(Corvel::Vector3 initTilePos) override;

  void Start() override;

protected:
  // The dinosaur stands on this monster's attack tile.
  bool OnAttackTile(const ZvMainAvatar& avatar) const;
  // Whether the base layer plays `state`; false without a controller.
  bool IsPlaying(const char* state) const;
  void SetTrigger(const char* name) const;
  // The length of `state` in this monster's controller, 0 when unknown.
  float StateLength(const char* state) const;
  // Counts a running attack on by one frame of game time; once it has lasted
  // `animationendtime` the dinosaur dies and the monster turns back to idle.
  // True in that frame.
  bool FinishAttack(float& anitimer, float animationendtime, ZvMainAvatar& avatar, eFailReason cause) const;

private:
  Corvel::Ref<ZvAvatar> _attackTarget;  // not used by the game
  Corvel::Vector3 _attackPoint;         // not used by the game
};

} // namespace Halvorn::Zarvo
