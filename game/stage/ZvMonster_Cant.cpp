/*
 * Walks a monster round a closed route and keeps the tile ahead of it marked. Each frame Patrol
 * moves or turns it first, then MarkTiles reads the new position, facing and wait flag, so the
 * order matters. The list of marks remembers what each tile was, so that LiftMark can put it back.
 */
#include "game/stage/ZvMonster_Cant.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/ZvBase.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"

namespace Halvorn::Zarvo {

using Corvel::Quaternion;
using Corvel::Vector3;

void ZvMonster_Cant::OnEnable() {
  ZvMonster::OnEnable();
  SetTrigger(ZvAnimationNames::kMove);
  speed = kSpeed;
}

void ZvMonster_Cant::Update() {
  if (MonsterRoute.empty() || IsGone()) return;
  Patrol();
  MarkTiles();
}

void ZvMonster_Cant::Patrol() {
  if (wait) {
    // The count grows by speed, not by plain seconds: a waittime of 1 at 0.75 lasts about 1.33
    // seconds. The same count is the turn's fraction, and the exact target is set when the wait
    // ends, because the last blended step falls short of it.
    waitcount += speed * Corvel::Time::deltaTime();
    if (waitcount < waittime) {
      SetRotation(Quaternion::Slerp(initialRotation, targetRotation, Corvel::Mathf::Clamp01(waitcount)));
      return;
    }
    SetRotation(targetRotation);
    wait = false;
  }
  Vector3 waypoint;
  if (!WaypointPosition(static_cast<std::size_t>(nowrouteindex), waypoint)) return;
  if (Vector3::Distance(Position(), waypoint) < kArriveDistance) {
    Turn();
    return;
  }
  SetPosition(Vector3::MoveTowards(Position(), waypoint, speed * Corvel::Time::deltaTime()));
}

// On a waypoint: start turning toward the next one.
void ZvMonster_Cant::Turn() {
  waitcount = 0.0f;
  wait = true;
  // The modulo closes the route: with three waypoints, index 2 is followed by 0.
  nowrouteindex = (nowrouteindex + 1) % static_cast<std::int32_t>(MonsterRoute.size());
  initialRotation = Rotation();
  Vector3 next;
  if (!WaypointPosition(static_cast<std::size_t>(nowrouteindex), next)) return;
  const Vector3 delta = next - Position();
  if (delta.x == 0.0f && delta.z == 0.0f) {
    targetRotation = initialRotation;  // a route of one tile: nowhere to face
    return;
  }
  // Yaw is measured from +z toward +x, so a next waypoint straight along +x gives 90 degrees.
  const float yaw = std::atan2(delta.x, delta.z) * Corvel::Mathf::kRad2Deg;
  targetRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
}

// Each leg costs its length plus one wait, both at kSpeed: two waypoints 1 apart take 2 * (1 + 1)
// / 0.75, about 5.33 seconds. Fewer than two waypoints, or an empty entry, give 0.
float ZvMonster_Cant::RouteCycleSeconds() const {
  const std::size_t count = MonsterRoute.size();
  if (count < 2) return 0.0f;
  float seconds = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    Vector3 from;
    Vector3 to;
    if (!WaypointPosition(i, from) || !WaypointPosition((i + 1) % count, to)) return 0.0f;
    seconds += (Vector3::Distance(from, to) + waittime) / kSpeed;
  }
  return seconds;
}

bool ZvMonster_Cant::WaypointPosition(std::size_t index, Vector3& out) const {
  if (index >= MonsterRoute.size() || !MonsterRoute[index]) return false;
  out = MonsterRoute[index]->Position();
  out.y = ZvBase::kUnitHeight;
  return true;
}

void ZvMonster_Cant::MarkTiles() {
  const ZvStageGameMap* map = StageGameMap();
  if (!map) return;
  const Vector3 forward = ForwardDirection();
  ZvTileMap* ahead = map->GetTileMapByWorldPosition(Position() + forward);
  ZvTileMap* behind = map->GetTileMapByWorldPosition(Position() - forward);
  if (wait) {
    if (ahead && ahead->TileType == eTileMapType::Monster_Cant_End) LiftMark(ahead);
    if (behind && behind->TileType == eTileMapType::Monster_Cant_End) LiftMark(behind);
    return;
  }
  if (ahead) MarkTile(ahead);
  if (behind) LiftMark(behind);
}

void ZvMonster_Cant::MarkTile(ZvTileMap* tile) {
  // This runs every frame of the walk, so a tile is recorded only once, with the kind it had at
  // the first marking.
  const bool known = std::any_of(_marks.begin(), _marks.end(), [&](const Mark& m) { return m.tile.Get() == tile; });
  if (!known) {
    // A tile someone else marked has no earlier kind we know of: road.
    const eTileMapType earlier =
        tile->TileType == eTileMapType::Monster_Cant_End ? eTileMapType::Road : tile->TileType;
    _marks.push_back({tile, earlier});
  }
  tile->TileType = eTileMapType::Monster_Cant_End;
}

void ZvMonster_Cant::LiftMark(ZvTileMap* tile) {
  auto it = std::find_if(_marks.begin(), _marks.end(), [&](const Mark& m) { return m.tile.Get() == tile; });
  if (it == _marks.end()) {
    if (tile->TileType == eTileMapType::Monster_Cant_End) tile->TileType = eTileMapType::Road;
    return;
  }
  // The kind must be read before the erase, which invalidates the iterator.
  tile->TileType = it->earlier;
  _marks.erase(it);
}

} // namespace Halvorn::Zarvo
