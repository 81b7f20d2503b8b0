/*
 * Holds the board of a level: an index of its tiles, a list of its units, and the queries and
 * picks that run on both. Awake finds the roots and collects the units; OnEnable builds and checks
 * the tile index and starts listening for the play event. A board that fails the check has no
 * start or goal tile and refuses to play. Tile lookups end in the one index array, and the unit
 * searches narrow down the result of AllUnits step by step.
 */
#include "game/stage/ZvStageGameMap.h"

#include <algorithm>
#include <cmath>

#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Skybox.h"
#include "game/ZvBase.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvTileMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

// How far PickActor's ray reaches: farther than any camera stands.
constexpr float kPickDistance = 9999.0f;
constexpr const char* kActorLayer = "Actor";
constexpr float kAngleEpsilon = 1.0e-15f;

float UnsignedAngle(Corvel::Vector3 from, Corvel::Vector3 to) {
  if (from.Magnitude() * to.Magnitude() < kAngleEpsilon) return 0.0f;
  return Corvel::Vector3::Angle(from, to);
}

bool InGrid(std::int32_t tileX, std::int32_t tileZ) {
  return tileX >= 0 && tileX < ZvBase::TileCountX && tileZ >= 0 && tileZ < ZvBase::TileCountZ;
}

} // namespace

// ----- lifecycle

void ZvStageGameMap::Awake() {
  ZvBaseObject::Awake();
  s_instance = this;
  Corvel::SceneObject* tiles = Owner()->FindChild(kTileMapsName);
  Corvel::SceneObject* units = Owner()->FindChild(kMapUnitsName);
  _tileMapRoot = tiles ? tiles->GetTransform() : nullptr;
  _unitRoot = units ? units->GetTransform() : nullptr;
  // CollectUnits walks the unit root, so the roots have to be found first.
  CollectUnits();
}

void ZvStageGameMap::OnEnable() {
  ZvBaseObject::OnEnable();
  BuildTileIndex();
  ApplySky();
  // The flag pairs each registration with one removal, so enabling twice does not make the board
  // hear a play event twice.
  if (!_playRegistered) {
    Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPlay, {this, &ZvStageGameMap::OnBlockCoding_Play});
    _playRegistered = true;
  }
}

void ZvStageGameMap::OnDisable() {
  // The listener carries a pointer to this board, so it is taken off while the board is disabled.
  if (_playRegistered) {
    Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPlay, {this, &ZvStageGameMap::OnBlockCoding_Play});
    _playRegistered = false;
  }
  ZvBaseObject::OnDisable();
}

// Clearing first keeps a repeated call from listing units twice. A dinosaur that does not exist
// yet is left out of the list, while MainAvatar() asks for the instance on every call.
void ZvStageGameMap::CollectUnits() {
  _allUnits.clear();
  if (Corvel::Transform* root = _unitRoot.Get()) {
    for (ZvMapUnit* unit : root->Owner()->GetComponentsInChildren<ZvMapUnit>()) _allUnits.emplace_back(unit);
  }
  // The dinosaur lives in the main-game scene, outside the board.
  if (ZvMainAvatar* avatar = ZvMainAvatar::Instance()) _allUnits.emplace_back(avatar);
}

// Every grid point must hold exactly one tile, and the board needs a start
// and a goal; otherwise the level is malformed and nothing is played on it.
void ZvStageGameMap::BuildTileIndex() {
  // Everything an earlier build left behind is reset first, since the board is indexed again on
  // each enable. A failure returns at once and leaves the cells filled so far in place, so a
  // filled cell does not prove a well-formed board; _malformed does.
  _malformed.reset();
  _startTile = nullptr;
  _endTile = nullptr;
  _tileMaps.assign(kTileCount, nullptr);
  Corvel::Transform* root = _tileMapRoot.Get();
  if (!root) return ReportMalformed(std::string("it has no \"") + kTileMapsName + "\" child");
  for (ZvTileMap* tile : root->Owner()->GetComponentsInChildren<ZvTileMap>()) {
    std::int32_t x = tile->TileX();
    std::int32_t z = tile->TileZ();
    if (!InGrid(x, z)) {
      return ReportMalformed("the tile " + tile->Owner()->Name() + " lies outside the board at " + std::to_string(x) +
                             "x" + std::to_string(z));
    }
    // Cells run row by row along x: with 9 columns, tile 3x2 goes to 3 + 9 * 2 = 21. The grid test
    // above must come first, or x = 9 on row 0 would land in the cell of 0x1.
    Corvel::Ref<ZvTileMap>& cell = _tileMaps[static_cast<std::size_t>(x + ZvBase::TileCountX * z)];
    if (cell) {
      return ReportMalformed("two tiles stand on " + std::to_string(x) + "x" + std::to_string(z) + " (" +
                             cell->Owner()->Name() + " and " + tile->Owner()->Name() + ")");
    }
    cell = tile;
  }
  for (std::int32_t i = 0; i < kTileCount; ++i) {
    if (!_tileMaps[static_cast<std::size_t>(i)]) {
      // The message says in Korean that there is an empty tile, then turns the index back into its
      // place: 21 gives 21 % 9 = 3 and 21 / 9 = 2, so 3x2.
      return ReportMalformed("비어 있는 타일이 있습니다. " + std::to_string(i % ZvBase::TileCountX) + "x" +
                             std::to_string(i / ZvBase::TileCountX));
    }
  }
  for (const Corvel::Ref<ZvTileMap>& cell : _tileMaps) {
    ZvTileMap* tile = cell.Get();
    if (!tile) continue;  // every cell was checked above; a tile cannot vanish in between
    // The first match in index order wins, lowest z and then lowest x; further start or goal tiles
    // are ignored. The tile itself is remembered, so EndTile() still answers while a Cant has
    // temporarily changed the goal's kind.
    if (!_startTile && tile->TileType == eTileMapType::Start) _startTile = tile;
    if (!_endTile && tile->TileType == eTileMapType::End) _endTile = tile;
  }
  if (!_startTile) return ReportMalformed("it has no start tile");
  if (!_endTile) return ReportMalformed("it has no goal tile");
}

// Dropping both tiles keeps OnStartGameLevel from placing the dinosaur, and setting _malformed
// keeps OnBlockCoding_Play from starting the game. The reason is moved only after it has been
// logged.
void ZvStageGameMap::ReportMalformed(std::string why) {
  _startTile = nullptr;
  _endTile = nullptr;
  const std::string& source = LevelSource.empty() ? Owner()->Name() : LevelSource;
  Corvel::Log::Error("ZvStageGameMap: the level {0} is malformed: {1}.", source, why);
  _malformed = std::move(why);
}

void ZvStageGameMap::ApplySky() const {
  // A level that names no sky leaves the camera's sky as it is.
  if (SkyboxMaterial.empty()) return;
  Corvel::SceneObject* camera = Owner()->GetWorld().Find(kMainCameraName);
  Corvel::Skybox* sky = camera ? camera->GetComponent<Corvel::Skybox>() : nullptr;
  if (sky) sky->SetMaterialPath(SkyboxMaterial);
}

// ----- the game's operations

void ZvStageGameMap::OnStartGameLevel() {
  ZvNetDataCenter::InitGameLevel();
  ZvNetDataCenter::GameState = eGameState::Pause;
  ZvTileMap* start = _startTile.Get();
  ZvMainAvatar* avatar = MainAvatar();
  // The game is already paused here, so a board without a start tile, or a scene without the
  // dinosaur, stays paused with nothing placed.
  if (!start || !avatar) return;
  avatar->OnStartGameLevel(start->TilePosition());
  avatar->SetInitDirection(start->MoveDirection);
}

void ZvStageGameMap::OnBlockCoding_Play() {
  if (_malformed) return;
  ZvNetDataCenter::GameState = eGameState::Playing;
}

void ZvStageGameMap::OnBlockCoding_Pause() { ZvNetDataCenter::GameState = eGameState::Pause; }

// ----- tiles

ZvTileMap* ZvStageGameMap::GetTileMap(std::int32_t tileX, std::int32_t tileZ) const {
  if (!InGrid(tileX, tileZ)) return nullptr;
  std::size_t index = static_cast<std::size_t>(tileX + ZvBase::TileCountX * tileZ);
  // The size test covers calls made before the index is built, when the array may still be empty.
  return index < _tileMaps.size() ? _tileMaps[index].Get() : nullptr;
}

ZvTileMap* ZvStageGameMap::GetTileMap(Corvel::Vector3 tilePos) const {
  return GetTileMap(ZvBase::ToIndex(tilePos.x), ZvBase::ToIndex(tilePos.z));
}

ZvTileMap* ZvStageGameMap::GetTileMapByWorldPosition(Corvel::Vector3 worldPos) const {
  Corvel::Vector3 t = ZvBase::WorldToTile(worldPos);
  // Only x is clamped, so a point beside the left or right edge reads as the edge column of its
  // row. A point beyond the rows gives null instead: with 9 columns and 9 rows, z = 9 gives an
  // index of at least 81, and z = -1 gives at most -1. Without the clamp an x of 9 would slip into
  // the next row.
  t.x = std::clamp(t.x, 0.0f, static_cast<float>(ZvBase::TileCountX - 1));
  std::int64_t index = std::int64_t{ZvBase::TileCountX} * ZvBase::ToIndex(t.z) + ZvBase::ToIndex(t.x);
  if (index < 0 || index >= static_cast<std::int64_t>(_tileMaps.size())) return nullptr;
  return _tileMaps[static_cast<std::size_t>(index)].Get();
}

ZvTileMap* ZvStageGameMap::StartTile() const { return _startTile.Get(); }

ZvTileMap* ZvStageGameMap::EndTile() const { return _endTile.Get(); }

eTileState ZvStageGameMap::GetMapState(std::int32_t tileX, std::int32_t tileZ) const {
  ZvTileMap* tile = GetTileMap(tileX, tileZ);
  return tile ? tile->State() : eTileState::Empty;
}

// Zero stands in for a missing start and cannot be told from a real tile coordinate of zero;
// StartPosition() converts it like any other. Callers that need to know must test StartTile(). The
// goal works the same way.
Corvel::Vector3 ZvStageGameMap::StartTilePosition() const {
  return _startTile ? _startTile->TilePosition() : Corvel::Vector3::Zero();
}

Corvel::Vector3 ZvStageGameMap::EndTilePosition() const {
  return _endTile ? _endTile->TilePosition() : Corvel::Vector3::Zero();
}

Corvel::Vector3 ZvStageGameMap::StartPosition() const { return ZvBase::TileToWorld(StartTilePosition()); }

Corvel::Vector3 ZvStageGameMap::EndPosition() const { return ZvBase::TileToWorld(EndTilePosition()); }

// Up is toward larger z and Down toward smaller. A step off the board gives null through
// GetTileMap: Right from column 8 asks for column 9.
ZvTileMap* ZvStageGameMap::GetNeighborTile(Corvel::Vector3 tilePosition, eMoveDirection moveDir) const {
  std::int32_t x = ZvBase::ToIndex(tilePosition.x);
  std::int32_t z = ZvBase::ToIndex(tilePosition.z);
  switch (moveDir) {
    case eMoveDirection::Left: return GetTileMap(x - 1, z);
    case eMoveDirection::Right: return GetTileMap(x + 1, z);
    case eMoveDirection::Up: return GetTileMap(x, z + 1);
    case eMoveDirection::Down: return GetTileMap(x, z - 1);
    default: return nullptr;
  }
}

eTileMapType ZvStageGameMap::GetNeighborTileType(Corvel::Vector3 tilePosition, eMoveDirection moveDir) const {
  ZvTileMap* tile = GetNeighborTile(tilePosition, moveDir);
  // None means there is no tile on that side, so sensors can tell the board's edge from a road.
  return tile ? tile->TileType : eTileMapType::None;
}

ZvTileMap* ZvStageGameMap::PickTileMap(Corvel::Vector3 scnPos) const {
  Corvel::Camera* camera = Corvel::Camera::Main();
  if (!camera) return nullptr;
  Corvel::Ray ray = camera->ScreenPointToRay(scnPos);
  // The board's plane is y = 0; a ray along it or away from it misses.
  if (std::abs(ray.direction.y) < 1.0e-6f) return nullptr;
  // Solves origin.y + enter * direction.y = 0: a camera at height 10 looking down with direction.y
  // = -0.5 meets the board at 20. A negative result lies behind the ray's origin. The hit goes
  // through the clamped lookup, so a point beside the board can still pick an edge tile.
  float enter = -ray.origin.y / ray.direction.y;
  if (enter < 0.0f) return nullptr;
  return GetTileMapByWorldPosition(ray.GetPoint(enter));
}

ZvMapUnit* ZvStageGameMap::PickActor(Corvel::Vector3 scnPos) const {
  Corvel::Camera* camera = Corvel::Camera::Main();
  if (!camera) return nullptr;
  auto hit = Corvel::Physics::Raycast(Owner()->GetWorld(), camera->ScreenPointToRay(scnPos), kPickDistance,
                                      Corvel::LayerMask::GetMask({kActorLayer}));
  // The collider may sit on a child object, so the unit is looked for upward from it; a collider
  // that belongs to no unit gives null.
  return hit ? hit->collider->GetComponentInParent<ZvMapUnit>() : nullptr;
}

// ----- units

std::vector<ZvMapUnit*> ZvStageGameMap::AllUnits() const {
  std::vector<ZvMapUnit*> units;
  for (const Corvel::Ref<ZvMapUnit>& unit : _allUnits) {
    // The list holds references that can go empty once a unit is destroyed. Units merely marked
    // for destruction can still be returned, so callers check IsGone().
    if (unit) units.push_back(unit.Get());
  }
  return units;
}

ZvMainAvatar* ZvStageGameMap::MainAvatar() const { return ZvMainAvatar::Instance(); }

std::vector<ZvAvatar*> ZvStageGameMap::AllAvatars() const {
  std::vector<ZvAvatar*> avatars;
  for (ZvMapUnit* unit : AllUnits()) {
    // Monsters pass this cast because ZvMonster derives from ZvAvatar; items and map objects do
    // not.
    if (auto* avatar = dynamic_cast<ZvAvatar*>(unit)) avatars.push_back(avatar);
  }
  return avatars;
}

// Both tests are needed: items and map objects always read as live, so only IsGone() drops a taken
// item, while IsLive() drops a unit that has run out of hit points but is not gone yet.
std::vector<ZvMapUnit*> ZvStageGameMap::SearchUnits(Corvel::Vector3 center, float range) const {
  std::vector<ZvMapUnit*> found;
  for (ZvMapUnit* unit : AllUnits()) {
    // A defeated monster or a taken item stays listed but is not found.
    if (unit->IsGone() || !unit->IsLive()) continue;
    if (unit->InRange(center, range)) found.push_back(unit);
  }
  return found;
}

std::vector<ZvMapUnit*> ZvStageGameMap::SearchUnits(Corvel::Vector3 center, float range,
                                                    eMapUnitType unitType) const {
  std::vector<ZvMapUnit*> found = SearchUnits(center, range);
  std::erase_if(found, [unitType](const ZvMapUnit* unit) { return unit->UnitType() != unitType; });
  return found;
}

ZvMapUnit* ZvStageGameMap::SearchUnit(Corvel::Vector3 center, float range, eMapUnitType unitType) const {
  std::vector<ZvMapUnit*> found = SearchUnits(center, range, unitType);
  // This is the first match in list order, not the closest one; SearchNearestUnit compares
  // distances.
  return found.empty() ? nullptr : found.front();
}

ZvMapUnit* ZvStageGameMap::SearchNearestUnit(Corvel::Vector3 center, float range, eMapUnitType unitType) const {
  ZvMapUnit* nearest = nullptr;
  float best = 0.0f;
  for (ZvMapUnit* unit : SearchUnits(center, range, unitType)) {
    float distance = unit->Distance(center);
    // The null test lets the first unit in whatever its distance, as best starts at 0. On a tie
    // the earlier unit stays: distances 2, 1, 1 give the second.
    if (!nearest || distance < best) {
      nearest = unit;
      best = distance;
    }
  }
  return nearest;
}

std::vector<ZvMapUnit*> ZvStageGameMap::SearchUnits(Corvel::Vector3 center, float range, eMapUnitType unitType,
                                                    Corvel::Vector3 dir, float angle) const {
  float angleOffset = UnsignedAngle(center, center + dir);
  float half = angle * 0.5f;
  std::vector<ZvMapUnit*> found = SearchUnits(center, range, unitType);
  std::erase_if(found, [&](const ZvMapUnit* unit) {
    float d = std::fmod(UnsignedAngle(center, unit->Position()) - angleOffset, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return !(d < half);
  });
  return found;
}

void ZvStageGameMap::DamageToActor(ZvMapUnit* target, float damage, eDamageType damageType) const {
  // A unit already defeated, even earlier in the same frame, takes no further hit, so its OnHit
  // does not run again.
  if (!target || target->IsGone() || !target->IsLive()) return;
  target->OnHit(damageType, damage);
}

} // namespace Halvorn::Zarvo
