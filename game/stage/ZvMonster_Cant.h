#pragma once
// The Cant walks its route of waypoint tiles over and over, 0.75 tiles per
// second, turning toward the next waypoint at each one. While it walks, the
// tile ahead of it is marked deadly (Monster_Cant_End, which the Cant
// sensor reports) and the tile behind it is given back; while it turns, the
// marks directly ahead and behind are lifted. A mark gives the tile back
// the kind it had before (a goal stays a goal, a wall a wall), so a Cant
// only ever changes tiles for as long as it passes them. A Cant without a
// route stands still and marks nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvMonster.h"

namespace Halvorn::Zarvo {

class ZvMonster_Cant : public ZvMonster {
public:
  static constexpr float kSpeed = 0.75f;
  // Closer than this to a waypoint is on it.
  static constexpr float kArriveDistance = 0.01f;

  std::vector<Corvel::Ref<ZvTileMap>> MonsterRoute;
  std::int32_t backtiletype = 0;  // not used
  std::int32_t nowrouteindex = 0;
  float waittime = 1.0f;
  float waitcount = 0.0f;
  bool wait = false;
  float speed = 0.0f;
  Corvel::Quaternion initialRotation;
  Corvel::Quaternion targetRotation;

  void OnEnable() override;
  void Update() override;

  // How long one round of the route takes, walks and turns at each
  // waypoint: after it the Cant stands and faces as it did. 0 without a
  // route.
  float RouteCycleSeconds() const;

private:
  struct Mark {
    Corvel::Ref<ZvTileMap> tile;
    eTileMapType earlier;
  };

  // Turns at the waypoint reached, or walks on toward the next one.
  void Patrol();
  void Turn();
  void MarkTiles();
  void MarkTile(ZvTileMap* tile);
  // Gives a marked tile back its earlier kind; a mark not made by this Cant
  // (an authored one) becomes road.
  void LiftMark(ZvTileMap* tile);
  // Waypoint `index` where the Cant stands on it (at unit height); the
  // waypoint tile itself is not moved.
  bool WaypointPosition(std::size_t index, Corvel::Vector3& out) const;

  std::vector<Mark> _marks;
};

} // namespace Halvorn::Zarvo
