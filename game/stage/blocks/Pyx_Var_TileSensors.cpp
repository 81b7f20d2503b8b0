/*
 * Looks up the tile at one world point on each query and compares its kind with the one given at
 * construction. No answer is kept, so a tile that has changed kind is seen at the next query.
 */
#include "game/stage/blocks/Pyx_Var_TileSensors.h"

#include "engine/core/Transform.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"

using Halvorn::Zarvo::ZvMainAvatar;
using Halvorn::Zarvo::ZvStageGameMap;
using Halvorn::Zarvo::ZvTileMap;

std::string Pyx_TileSensor::Operation() {
  const ZvMainAvatar* avatar = ZvMainAvatar::Instance();
  const ZvStageGameMap* map = ZvStageGameMap::Instance();
  if (!avatar || !map) return "false";
  const Corvel::Transform* body = avatar->Transform();
  TargetPosition = body->Position();
  if (_probe == Probe::Ahead) TargetPosition = TargetPosition + body->Forward();
  const ZvTileMap* tile = map->GetTileMapByWorldPosition(TargetPosition);
  return tile && tile->TileType == _kind ? "true" : "false";
}
