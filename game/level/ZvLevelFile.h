#pragma once
// The authored form of a level: a small text file that reads like the board
// seen from above. ZvLevelFile::Parse checks it completely and gives either
// the level or the first fault with its line; it touches no scene and loads
// nothing, so the importer can refuse a bad file before building anything.
//
//   # Stage 1, level 1: walk to the goal and take the meat on the way.
//   grid
//   #########          <- row z = 8 (the far edge)
//   ...                   one character per tile, x = 0 to 8 from the left
//   ####S####          <- row z = 0 (the near edge)
//   start Up           the dinosaur's first facing: None, Left, Right, Up, Down
//   time 0             seconds the level's clock starts from
//   meat 1             meat placed (optional: the number of Meat units)
//   sky Skies/Desert   the sky's resource path (optional)
//   unit Meat 4 3                          kind, then x and z
//   unit Rex 4 6 facing Down attack 4 5    a monster and its attack tile
//   unit Cant 1 6 facing Right route 1 6 7 6
//   variant            another board of the same level: its own grid and
//   grid               units follow (the settings above are shared), so
//   ...                that a program has to look at the board to clear
//   unit Meat 4 5      every one of them
//
// Tile characters: '#' block, '.' road, 'S' start, 'E' goal, 'F' fire,
// 'R' Rex, 'L' Scal, 'l' in front of a Scal, 'C' a Cant's start, 'c' a
// Cant's mark, 'O' an egg to rescue, 'X' an egg to destroy, 'o' an egg,
// '?' a question. A monster without "attack" is attacked from (and attacks)
// the tile it faces.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/stage/ZvStageTypes.h"

namespace Halvorn::Zarvo {

struct ZvTileCoord {
  std::int32_t x = 0;
  std::int32_t z = 0;
  constexpr bool operator==(const ZvTileCoord&) const = default;
};

// One unit line of the file.
struct ZvLevelUnit {
  std::string kind;
  ZvTileCoord tile;
  eMoveDirection facing = eMoveDirection::None;
  std::optional<ZvTileCoord> attackTile;
  std::vector<ZvTileCoord> route;
  int line = 0;
};

// The board of one variant: its tiles by index x + 9 z and its units.
struct ZvLevelBoard {
  std::array<eTileMapType, 81> tiles{};
  std::vector<ZvLevelUnit> units;
};

struct ZvLevelDescription {
  // The first board's tile kinds by index x + 9 z.
  std::array<eTileMapType, 81> tiles{};
  eMoveDirection startDirection = eMoveDirection::None;
  float gameTime = 0.0f;
  std::optional<std::int32_t> meatCount;
  std::string sky;
  std::vector<ZvLevelUnit> units;
  // The boards after the first, in the file's order.
  std::vector<ZvLevelBoard> variants;

  eTileMapType TileAt(ZvTileCoord tile) const { return tiles[static_cast<std::size_t>(tile.x + 9 * tile.z)]; }
  // The first board and its variants.
  std::size_t BoardCount() const { return 1 + variants.size(); }
  // The level with board `index` (0 for the first) in place of the first
  // and no variants; the settings stay.
  ZvLevelDescription Board(std::size_t index) const;
};

// What is wrong and where: line 0 speaks of the whole file.
struct ZvLevelError {
  int line = 0;
  std::string what;

  // "01. Levels/Level01-01.level:12: what" (no line number for line 0).
  std::string Describe(std::string_view sourceName) const;
};

class ZvLevelFile {
public:
  using Result = std::variant<ZvLevelDescription, ZvLevelError>;

  static Result Parse(std::string_view text);

  // The kind written by a tile character, or nothing for an unknown one.
  static std::optional<eTileMapType> TileKind(char c);
  // The tile kinds a unit kind may stand on; empty for an unknown kind.
  static std::vector<eTileMapType> StandsOn(std::string_view unitKind);
  // The one tile character of a kind (the inverse of TileKind).
  static char TileCharacter(eTileMapType kind);
};

} // namespace Halvorn::Zarvo
