#pragma once
// The dinosaur the pupil's program drives. It belongs to the main-game scene,
// not to a level, and is reused for every level. It does not move itself:
// the command blocks move and turn its transform and set its action state.
// Each frame it checks, in this order, whether it has died on its tile
// (only while Playing; walking off the near or far edge of the board, where
// there is no tile, is a fall and kills too), whether it reaches meat, and
// whether it is rescuing or destroying an egg it reaches (its main collider,
// a capsule, is its reach; without one it reaches nothing).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/level/ZvFailReason.h"
#include "game/stage/ZvAvatar.h"

namespace Halvorn::Zarvo {

class ZvMapItem;

class ZvMainAvatar : public ZvAvatar {
public:
  // The dinosaur; null once it is gone.
  static ZvMainAvatar* Instance() { return s_instance.Get(); }
  static void SetInstance(ZvMainAvatar* avatar) { s_instance = avatar; }

  // Command blocks completed since the level started.
  std::int32_t CodingBlockCount = 0;

  eMapUnitType UnitType() const override { return eMapUnitType::MainAvatar; }
  virtual Corvel::Transform* Transform() const;
  eMoveDirection MoveDirection() const { return _moveDirection; }

  // Placement, then a count of 0 and the state Idle.
  void OnStartGameLevel(Corvel::Vector3 initTilePos) override;
  // A pure yaw: None and Up face +z, Left -x, Right +x, Down -z. A value
  // outside the enumeration is stored and turns nothing.
  void SetInitDirection(eMoveDirection direction);

  // Switches the dinosaur on for a level the board has just placed it on:
  // a count of 0, the state Idle, and the dinosaur the board's units find.
  // ZvLevelStart calls it once the board is known to be playable.
  void StartLevel();

  // Dies of `cause` on the tile it stands on; the first cause of a level
  // is the one kept, since a dead dinosaur is found dead every frame.
  void Die(eFailReason cause);
  // What killed it this level and where, reason None while it lives.
  const ZvFailure& Death() const { return _death; }

  void PickupItem(ZvMapItem& item);
  void RescueEgg(ZvMapItem& item);
  void DestroyEgg(ZvMapItem& item);

  void OnEnable() override;
  void Update() override;

private:
  void ResetForLevel();
  void CheckDeath();
  // The items within reach of the main collider this frame.
  std::vector<ZvMapItem*> ItemsInReach() const;

  static inline Corvel::Ref<ZvMainAvatar> s_instance;
  eMoveDirection _moveDirection = eMoveDirection::None;
  Corvel::Vector3 _nextTilePosition = Corvel::Vector3::Zero();
  mutable bool _warnedNoReach = false;
  ZvFailure _death;
};

} // namespace Halvorn::Zarvo
