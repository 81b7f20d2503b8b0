#include "game/stage/ZvMainAvatar.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "game/stage/ZvMapItem.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

// What a tile does to a dinosaur standing on it: None where it may stand.
// Fire burns only one that is not jumping over it.
eFailReason TileDeath(eTileMapType kind, eAvatarState state) {
  switch (kind) {
    case eTileMapType::Block: return eFailReason::OffRoad;
    case eTileMapType::Monster_Rex: return eFailReason::CaughtByRex;
    case eTileMapType::Monster_Scal:
    case eTileMapType::Monster_Scal_Front: return eFailReason::CaughtByScal;
    case eTileMapType::Monster_Cant_End: return eFailReason::MetCant;
    case eTileMapType::Fire: return state == eAvatarState::Jump ? eFailReason::None : eFailReason::Burned;
    default: return eFailReason::None;
  }
}

} // namespace

Corvel::Transform* ZvMainAvatar::Transform() const { return GetTransform(); }

void ZvMainAvatar::OnStartGameLevel(Corvel::Vector3 initTilePos) {
  ZvAvatar::OnStartGameLevel(initTilePos);
  _nextTilePosition = initTilePos;
  CodingBlockCount = 0;
  SetActionState(eAvatarState::Idle);
  _death = {};
  _warnedNoReach = false;
}

// Turns about the vertical axis in degrees, with 0 facing Up. None looks Up as well, but
// _moveDirection keeps None. For a value outside the five the direction is stored and the rotation
// stays as it was.
void ZvMainAvatar::SetInitDirection(eMoveDirection direction) {
  _moveDirection = direction;
  float yaw = 0.0f;
  switch (direction) {
    case eMoveDirection::None:
    case eMoveDirection::Up: yaw = 0.0f; break;
    case eMoveDirection::Left: yaw = -90.0f; break;
    case eMoveDirection::Right: yaw = 90.0f; break;
    case eMoveDirection::Down: yaw = 180.0f; break;
    default: return;
  }
  GetTransform()->SetRotation(Corvel::Quaternion::Euler(0.0f, yaw, 0.0f));
}

void ZvMainAvatar::PickupItem(ZvMapItem& item) { item.OnPickup(this); }

void ZvMainAvatar::RescueEgg(ZvMapItem& item) { item.OnRescueEgg(this); }

void ZvMainAvatar::DestroyEgg(ZvMapItem& item) { item.OnDestroyEgg(this); }

void ZvMainAvatar::OnEnable() {
  CodingBlockCount = 0;
  ZvAvatar::OnEnable();
  ResetForLevel();
}

// One already on is started afresh all the same: every level begins with a
// count of 0 and the dinosaur idle.
void ZvMainAvatar::StartLevel() {
  if (!Owner()->ActiveSelf()) {
    Owner()->SetActive(true);  // its enabled hook resets it
    return;
  }
  CodingBlockCount = 0;
  ResetForLevel();
}

void ZvMainAvatar::ResetForLevel() {
  _avatarState = eAvatarState::Idle;
  SetActionState(eAvatarState::Idle);
  _death = {};
  s_instance = this;
}

void ZvMainAvatar::Update() {
  CheckDeath();
  std::vector<ZvMapItem*> reach = ItemsInReach();
  for (ZvMapItem* item : reach) {
    if (item->itemType == eItemType::Meat) item->OnPickup(this);
  }
  for (ZvMapItem* item : reach) {
    if (ActionState() == eAvatarState::Rescue && item->itemType == eItemType::Egg_Rescue) item->OnRescueEgg(this);
    if (ActionState() == eAvatarState::Destroy && item->itemType == eItemType::Egg_Destroy) item->OnDestroyEgg(this);
    const bool rescueOnDestroy = ActionState() == eAvatarState::Rescue && item->itemType == eItemType::Egg_Destroy;
    const bool destroyOnRescue = ActionState() == eAvatarState::Destroy && item->itemType == eItemType::Egg_Rescue;
    if (rescueOnDestroy || destroyOnRescue) item->OnWrongAction();
  }
}

void ZvMainAvatar::CheckDeath() {
  if (ZvNetDataCenter::GameState != eGameState::Playing) return;
  ZvStageGameMap* board = StageGameMap();
  if (!board) return;
  ZvTileMap* tile = board->GetTileMapByWorldPosition(Position());
  // In front of or behind the board there is no tile: the dinosaur has
  // walked off the board and falls.
  const eFailReason cause = tile ? TileDeath(tile->TileType, ActionState()) : eFailReason::FellOffBoard;
  if (cause != eFailReason::None) Die(cause);
}

void ZvMainAvatar::Die(eFailReason cause) {
  if (_death.reason == eFailReason::None) _death = {cause, TileX(), TileZ()};
  SetActionState(eAvatarState::Die);
}

std::vector<ZvMapItem*> ZvMainAvatar::ItemsInReach() const {
  std::vector<ZvMapItem*> items;
  auto* capsule = dynamic_cast<Corvel::CapsuleCollider*>(MainCollider());
  // The cast gives null for a missing main collider and for one of another shape alike.
  if (!capsule) {
    // Without its capsule the dinosaur reaches nothing; say so once a level.
    if (!_warnedNoReach) {
      Corvel::Log::Warning("ZvMainAvatar.ItemsInReach: {0} has no capsule collider; it cannot reach meat or eggs.",
                           Owner()->Name());
      _warnedNoReach = true;
    }
    return items;
  }
  // The search is a sphere of the capsule's radius around its transform's position; the capsule's
  // height does not widen the reach.
  Corvel::Vector3 centre = capsule->GetTransform()->Position();
  for (Corvel::Collider* collider : Corvel::Physics::OverlapSphere(Owner()->GetWorld(), centre, capsule->Radius())) {
    auto* item = collider->GetComponentInParent<ZvMapItem>();
    // An item with two colliders is found twice; it still acts once.
    if (!item || item->IsSpent() || std::find(items.begin(), items.end(), item) != items.end()) continue;
    items.push_back(item);
  }
  return items;
}

} // namespace Halvorn::Zarvo
