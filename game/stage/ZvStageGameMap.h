#pragma once
// The board of one level: the root of a level's board template. When created
// it finds its "TileMaps" and "MapUnits" children and the units on them;
// when enabled it indexes the 81 tiles by grid position (x + 9 z), finds
// start and goal, gives the main camera the level's sky and listens for the
// block engine's Play. It answers the position and unit queries of the
// dinosaur, the monsters and the sensor blocks.
//
// A board whose tiles do not fill the grid exactly once, or that lacks a
// start or a goal, is malformed: it logs one error naming its level and
// nothing is played on it (the dinosaur is not placed and Play does not
// start the game).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/ZvBaseObject.h"
#include "game/stage/ZvStageTypes.h"

namespace Corvel {
class Transform;
}

namespace Halvorn::Zarvo {

class ZvAvatar;
class ZvMainAvatar;
class ZvMapUnit;
class ZvTileMap;

class ZvStageGameMap : public ZvBaseObject {
public:
  struct NLevelSetting {
    // Seconds the level's clock starts from.
    float GameTime = 0.0f;
    // Meat placed on the board; the retry popup shows what is left of it.
    std::int32_t Item_Meat_Count = 0;
    std::int32_t Item_Egg_Rescue = 0;
    std::int32_t Item_Egg_Destroy = 0;
  };
  struct NCodeBlockSetting {};

  static constexpr const char* kTileMapsName = "TileMaps";
  static constexpr const char* kMapUnitsName = "MapUnits";
  static constexpr const char* kMainCameraName = "Main Camera";
  static constexpr std::int32_t kTileCount = 81;

  // The board of the level being played: the newest one created, null once
  // it is gone.
  static ZvStageGameMap* Instance() { return s_instance.Get(); }

  NLevelSetting LevelSetting;
  NCodeBlockSetting CodeBlockSetting;
  // The level's sky, by resource path.
  std::string SkyboxMaterial;
  // Where the board came from, for messages ("01. Levels/Level01-01.level").
  std::string LevelSource;

  // ----- the game's operations
  void OnStartGameLevel();
  virtual void OnBlockCoding_Play();
  virtual void OnBlockCoding_Pause();

  ZvTileMap* GetTileMap(std::int32_t tileX, std::int32_t tileZ) const;
  ZvTileMap* GetTileMap(Corvel::Vector3 tilePos) const;
  // The tile under a world point, clamped to the board in x only: null in
  // front of or behind the board.
  ZvTileMap* GetTileMapByWorldPosition(Corvel::Vector3 worldPos) const;
  ZvTileMap* StartTile() const;
  ZvTileMap* EndTile() const;
  // Every unit of the board, then the dinosaur; gone ones stay listed.
  std::vector<ZvMapUnit*> AllUnits() const;
  ZvMainAvatar* MainAvatar() const;
  // Why the board cannot be played, or nothing when it can.
  const std::optional<std::string>& Malformed() const { return _malformed; }

  // ----- queries not used by the game itself
  std::vector<ZvAvatar*> AllAvatars() const;
  eTileState GetMapState(std::int32_t tileX, std::int32_t tileZ) const;
  Corvel::Vector3 StartTilePosition() const;
  Corvel::Vector3 EndTilePosition() const;
  Corvel::Vector3 StartPosition() const;
  Corvel::Vector3 EndPosition() const;
  ZvTileMap* GetNeighborTile(Corvel::Vector3 tilePosition, eMoveDirection moveDir) const;
  eTileMapType GetNeighborTileType(Corvel::Vector3 tilePosition, eMoveDirection moveDir) const;
  virtual ZvTileMap* PickTileMap(Corvel::Vector3 scnPos) const;
  virtual ZvMapUnit* PickActor(Corvel::Vector3 scnPos) const;

  // Units alive and not gone, strictly closer than `range` to `center`.
  std::vector<ZvMapUnit*> SearchUnits(Corvel::Vector3 center, float range) const;
  std::vector<ZvMapUnit*> SearchUnits(Corvel::Vector3 center, float range, eMapUnitType unitType) const;
  ZvMapUnit* SearchUnit(Corvel::Vector3 center, float range, eMapUnitType unitType) const;
  ZvMapUnit* SearchNearestUnit(Corvel::Vector3 center, float range, eMapUnitType unitType) const;
  std::vector<ZvMapUnit*> SearchUnits(Corvel::Vector3 center, float range, eMapUnitType unitType,
                                      Corvel::Vector3 dir, float angle) const;
  void DamageToActor(ZvMapUnit* target, float damage, eDamageType damageType) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void CollectUnits();
  void BuildTileIndex();
  void ApplySky() const;
  void ReportMalformed(std::string why);

  static inline Corvel::Ref<ZvStageGameMap> s_instance;
  Corvel::Ref<Corvel::Transform> _unitRoot;
  std::vector<Corvel::Ref<ZvMapUnit>> _allUnits;
  Corvel::Ref<Corvel::Transform> _tileMapRoot;
  std::vector<Corvel::Ref<ZvTileMap>> _tileMaps;
  Corvel::Ref<ZvTileMap> _startTile;
  Corvel::Ref<ZvTileMap> _endTile;
  std::optional<std::string> _malformed;
  bool _playRegistered = false;
};

} // namespace Halvorn::Zarvo
