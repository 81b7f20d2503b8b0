#pragma once
// The stage world's enumerations, with the numbers content and blocks rely
// on: tile kinds, board directions, tile states, action states, unit kinds,
// damage kinds and item kinds.
#include <cstdint>

namespace Halvorn::Zarvo {

// What a tile is; Block (the default of a new tile) kills, as do the monster
// tiles and a Cant's mark. None is no kind: the answer for a missing neighbour.
enum class eTileMapType : std::int32_t {
  Block = 0,
  Road = 1,
  Start = 2,
  End = 3,
  Fire = 4,
  Monster_Rex = 5,
  Monster_Scal = 6,
  Monster_Scal_Front = 7,
  Monster_Cant_Start = 8,
  Monster_Cant_End = 9,
  Egg_Rescue = 10,
  Egg_Destroy = 11,
  Egg = 12,
  Question = 13,
  None = 14,
};

// A board direction: Left x - 1, Right x + 1, Up z + 1, Down z - 1.
enum class eMoveDirection : std::int32_t {
  None = 0,
  Left = 1,
  Right = 2,
  Up = 3,
  Down = 4,
};

// Only Empty and Path are ever produced (a road reads Path).
enum class eTileState : std::int32_t {
  Empty = 0,
  Path = 1,
  Monster = 2,
  BgObject = 3,
  Max = 4,
};

enum class eAvatarState : std::int32_t {
  Unknown = 0,
  Idle = 1,
  Move = 2,
  Jump = 3,
  Attack = 4,
  Skill = 5,
  Hit = 6,
  Die = 7,
  Rescue = 8,
  Destroy = 9,
  Ignore = 10,
  Clean = 11,
};

enum class eMapUnitType : std::int32_t {
  Unknown = 0,
  MainAvatar = 1,
  Monster = 2,
  Item = 3,
  MapObject = 4,
  Max = 5,
};

// Travels with a hit; no unit treats the kinds differently.
enum class eDamageType : std::int32_t {
  Direct = 0,
  Channel = 1,
  DoT = 2,
  Splash = 3,
  Count = 4,
  None = 5,
};

// Only Meat and the two eggs have an effect.
enum class eItemType : std::int32_t {
  Meat = 0,
  Egg_Rescue = 1,
  Egg_Destroy = 2,
  Egg_Clean = 3,
  Egg_Ignore = 4,
  Max = 5,
};

} // namespace Halvorn::Zarvo
