/*
 * Parses the text of a level file into a description, or into the first fault found. A parser
 * walks the lines with one shared index, sends each setting to its reader, and stores tiles and
 * units in the board being read, which is the first one or the latest variant. Rules that need a
 * complete board, such as what a unit may stand on, wait until all lines are read, because a unit
 * may be written before its grid. That last pass also fills in the attack tiles left out. The tile
 * and unit tables drive both the parsing and the public lookups.
 */
#include "game/level/ZvLevelFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <fmt/format.h>

namespace Halvorn::Zarvo {

namespace {

// The tile arrays hold 81 entries, this size squared, and several messages spell out the 9, so
// they must change together.
constexpr int kSize = 9;

struct TileChar {
  char c;
  eTileMapType kind;
  const char* name;
};

// Read in both directions, character to kind and kind to character or name. Each character and
// each kind stands here once, so the first match is the only one.
constexpr std::array<TileChar, 14> kTileChars = {{
    {'#', eTileMapType::Block, "block"},
    {'.', eTileMapType::Road, "road"},
    {'S', eTileMapType::Start, "start"},
    {'E', eTileMapType::End, "goal"},
    {'F', eTileMapType::Fire, "fire"},
    {'R', eTileMapType::Monster_Rex, "Rex"},
    {'L', eTileMapType::Monster_Scal, "Scal"},
    {'l', eTileMapType::Monster_Scal_Front, "Scal's front"},
    {'C', eTileMapType::Monster_Cant_Start, "Cant's start"},
    {'c', eTileMapType::Monster_Cant_End, "Cant's mark"},
    {'O', eTileMapType::Egg_Rescue, "rescue egg"},
    {'X', eTileMapType::Egg_Destroy, "destroy egg"},
    {'o', eTileMapType::Egg, "egg"},
    {'?', eTileMapType::Question, "question"},
}};

const char* TileName(eTileMapType kind) {
  for (const TileChar& t : kTileChars) {
    if (t.kind == kind) return t.name;
  }
  return "unknown";
}

// A unit's name in the file, the tile kinds it may stand on, and whether it takes an attack tile.
struct UnitKind {
  const char* name;
  std::vector<eTileMapType> standsOn;
  bool monster;
};

const std::vector<UnitKind>& UnitKinds() {
  using K = eTileMapType;
  // Built on the first call and kept for the program's life, so the pointers FindUnitKind returns
  // into it stay valid.
  static const std::vector<UnitKind> kinds = {
      {"Meat", {K::Road, K::Question, K::Egg}, false},
      {"EggRescue", {K::Egg_Rescue}, false},
      {"EggDestroy", {K::Egg_Destroy}, false},
      {"Rex", {K::Monster_Rex}, true},
      {"Scal", {K::Monster_Scal}, true},
      {"Cant", {K::Monster_Cant_Start}, true},
      {"Rock", {K::Block}, false},
      {"Cactus", {K::Block}, false},
      {"ForestTree", {K::Block}, false},
      {"SnowPine", {K::Block}, false},
  };
  return kinds;
}

const UnitKind* FindUnitKind(std::string_view name) {
  for (const UnitKind& kind : UnitKinds()) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

std::optional<eMoveDirection> ParseDirection(std::string_view word) {
  if (word == "None") return eMoveDirection::None;
  if (word == "Left") return eMoveDirection::Left;
  if (word == "Right") return eMoveDirection::Right;
  if (word == "Up") return eMoveDirection::Up;
  if (word == "Down") return eMoveDirection::Down;
  return std::nullopt;
}

// Up and None both step towards +z. The result may lie off the board, as 0x4 facing Left gives
// -1x4, so the caller has to test it.
ZvTileCoord Ahead(ZvTileCoord tile, eMoveDirection facing) {
  switch (facing) {
    case eMoveDirection::Left: return {tile.x - 1, tile.z};
    case eMoveDirection::Right: return {tile.x + 1, tile.z};
    case eMoveDirection::Down: return {tile.x, tile.z - 1};
    default: return {tile.x, tile.z + 1};
  }
}

bool OnBoard(ZvTileCoord tile) { return tile.x >= 0 && tile.x < kSize && tile.z >= 0 && tile.z < kSize; }

std::string Coord(ZvTileCoord tile) { return std::to_string(tile.x) + "x" + std::to_string(tile.z); }

// The words are views into the line, not copies, and are valid as long as the text is. Runs of
// spaces and tabs count as one gap, and a blank line gives no words.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A carriage return is stripped from the end, so files with Windows line ends read the same.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

bool AllTileCharacters(std::string_view s) {
  // Without this an empty text would pass as a grid row, since no character in it fails.
  if (s.empty()) return false;
  for (char c : s) {
    if (!ZvLevelFile::TileKind(c)) return false;
  }
  return true;
}

// Reads the file line by line; each step returns the first fault it finds.
class Parser {
public:
  // Keeps views into the text, so the text has to outlive the parser.
  explicit Parser(std::string_view text) { SplitLines(text); }

  ZvLevelFile::Result Run() {
    // The index is a member because ReadGrid moves it too: after a grid the loop goes on behind
    // its ninth row.
    for (_index = 0; _index < _lines.size(); ++_index) {
      std::string_view line = Trim(_lines[_index]);
      // A comment starts with '#'; a line of tile characters alone is a grid
      // row even when it starts with a block, so a stray row is not lost.
      if (line.empty() || (line.front() == '#' && !AllTileCharacters(line))) continue;
      if (auto error = ReadLine(line)) return *error;
    }
    if (auto error = CheckWhole()) return *error;
    return _level;
  }

private:
  void SplitLines(std::string_view text) {
    std::size_t start = 0;
    // With <= a text that ends in a newline still yields a last, empty line: "a\n" splits into "a"
    // and "". Run skips that line as blank.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string_view::npos) end = text.size();
      _lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  // Lines count from 1. While a grid is read the index stands on the current row, so a fault names
  // that row and not the "grid" line.
  int LineNumber() const { return static_cast<int>(_index) + 1; }
  ZvLevelError Fault(std::string what) const { return {LineNumber(), std::move(what)}; }

  // Needs a line with at least one word, since it takes the front one; Run has skipped the blank
  // lines.
  std::optional<ZvLevelError> ReadLine(std::string_view line) {
    std::vector<std::string_view> words = Words(line);
    std::string_view key = words.front();
    if (key == "grid" && words.size() == 1) return ReadGrid();
    if (key == "variant" && words.size() == 1) return StartVariant();
    if (key == "unit") return ReadUnit(words);
    // The settings below take exactly one value. A lone word made of tile characters is most
    // likely a stray grid row, so it gets a message about the grid instead of one about a missing
    // value.
    if (words.size() != 2) {
      if (AllTileCharacters(line)) {
        return Fault(_haveGrid ? "the grid has more than 9 rows" : "a grid row comes before \"grid\"");
      }
      return Fault(fmt::format("\"{}\" takes one value", key));
    }
    if (key == "start") return ReadStart(words[1]);
    if (key == "time") return ReadTime(words[1]);
    if (key == "meat") return ReadMeat(words[1]);
    if (key == "sky") return ReadSky(words[1]);
    return Fault("unknown setting \"" + std::string(key) + "\"");
  }

  // True when `seen` was set already; sets it.
  static bool Once(bool& seen) {
    bool before = seen;
    seen = true;
    return before;
  }

  std::optional<ZvLevelError> ReadSky(std::string_view sky) {
    if (Once(_haveSky)) return Fault("\"sky\" is given twice");
    _level.sky = std::string(sky);
    return std::nullopt;
  }

  // The tiles and units being read: the first board's, or the last variant's.
  std::array<eTileMapType, 81>& Tiles() {
    return _level.variants.empty() ? _level.tiles : _level.variants.back().tiles;
  }
  std::vector<ZvLevelUnit>& Units() { return _level.variants.empty() ? _level.units : _level.variants.back().units; }

  std::optional<ZvLevelError> StartVariant() {
    if (!_haveGrid) return Fault("a variant comes after the first board's grid");
    _level.variants.emplace_back();
    // The flag speaks for the board being read. Clearing it lets the variant have its own grid and
    // lets CheckWhole notice when that grid never came.
    _haveGrid = false;
    return std::nullopt;
  }

  std::optional<ZvLevelError> ReadGrid() {
    if (Once(_haveGrid)) {
      return Fault(_level.variants.empty() ? "the grid is given twice" : "a variant's grid is given twice");
    }
    for (int row = 0; row < kSize; ++row) {
      // The nine lines after "grid" are taken as they stand: comments and blank lines are not
      // skipped between rows, and a line starting with '#' is a row of blocks.
      ++_index;
      if (_index >= _lines.size()) return Fault("the grid has " + std::to_string(row) + " rows, a board has 9");
      std::string_view text = Trim(_lines[_index]);
      if (text.size() != kSize) {
        // An empty line or one with several words means the grid ended early, as when "start Up"
        // follows row 7. A single word of the wrong length is taken for a row with tiles missing
        // or too many.
        if (text.empty() || Words(text).size() > 1) {
          return Fault("the grid has " + std::to_string(row) + " rows, a board has 9");
        }
        return Fault("a grid row has 9 tiles, this one has " + std::to_string(text.size()));
      }
      // The first row in the file is the far edge: row 0 is z 8 and row 8 is z 0, so Up (+z)
      // points up in the text too. The first character of the first row lands at index 0 + 9 * 8 =
      // 72.
      int z = kSize - 1 - row;
      for (int x = 0; x < kSize; ++x) {
        std::optional<eTileMapType> kind = ZvLevelFile::TileKind(text[static_cast<std::size_t>(x)]);
        if (!kind) {
          return Fault("unknown tile character '" + std::string(1, text[static_cast<std::size_t>(x)]) +
                       "' in column " + std::to_string(x + 1));
        }
        Tiles()[static_cast<std::size_t>(x + kSize * z)] = *kind;
      }
    }
    return std::nullopt;
  }

  std::optional<ZvLevelError> ReadStart(std::string_view word) {
    if (Once(_haveStart)) return Fault("\"start\" is given twice");
    std::optional<eMoveDirection> direction = ParseDirection(word);
    if (!direction) return Fault("unknown direction \"" + std::string(word) + "\" (None, Left, Right, Up or Down)");
    _level.startDirection = *direction;
    return std::nullopt;
  }

  std::optional<ZvLevelError> ReadTime(std::string_view word) {
    if (Once(_haveTime)) return Fault("\"time\" is given twice");
    float seconds = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), seconds);
    // The number must use up the whole word, so "30s" is refused. from_chars also reads "inf" and
    // "nan", which is why finiteness is tested separately.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(seconds) || seconds < 0) {
      return Fault("the game time \"" + std::string(word) + "\" is not a number of seconds");
    }
    _level.gameTime = seconds;
    return std::nullopt;
  }

  std::optional<ZvLevelError> ReadMeat(std::string_view word) {
    if (Once(_haveMeat)) return Fault("\"meat\" is given twice");
    std::optional<int> count = Integer(word);
    if (!count || *count < 0) return Fault("the meat count \"" + std::string(word) + "\" is not a whole number");
    _level.meatCount = *count;
    return std::nullopt;
  }

  // Gives no value for an empty word, trailing characters as in "3x", or a number too large for
  // int. Negative numbers pass, so callers that cannot take them test for that themselves.
  static std::optional<int> Integer(std::string_view word) {
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return value;
  }

  // Two numbers at words[i] and words[i + 1].
  std::optional<ZvTileCoord> Tile(const std::vector<std::string_view>& words, std::size_t i) const {
    // Running out of words gives the same answer as a bad number, so an option cut off at the
    // line's end is a fault and not a read past the vector.
    if (i + 1 >= words.size()) return std::nullopt;
    std::optional<int> x = Integer(words[i]);
    std::optional<int> z = Integer(words[i + 1]);
    if (!x || !z) return std::nullopt;
    return ZvTileCoord{*x, *z};
  }

  // Checks the form of the line alone. Whether the kind exists and fits its tile is left to
  // CheckUnit, since the grid may still follow.
  std::optional<ZvLevelError> ReadUnit(const std::vector<std::string_view>& words) {
    if (words.size() < 4) return Fault("a unit is written \"unit Kind x z\"");
    ZvLevelUnit unit;
    unit.kind = std::string(words[1]);
    // Kept in the unit because the later checks, here and in the builder, run when the parser's
    // index has moved on.
    unit.line = LineNumber();
    std::optional<ZvTileCoord> tile = Tile(words, 2);
    if (!tile) return Fault("the tile of the " + unit.kind + " is not two whole numbers");
    unit.tile = *tile;
    // The loop has no step of its own: each option moves i past the words it used, and must do so
    // or the loop would not end.
    for (std::size_t i = 4; i < words.size();) {
      if (auto error = ReadUnitOption(unit, words, i)) return error;
    }
    Units().push_back(std::move(unit));
    return std::nullopt;
  }

  std::optional<ZvLevelError> ReadUnitOption(ZvLevelUnit& unit, const std::vector<std::string_view>& words,
                                             std::size_t& i) {
    std::string_view option = words[i];
    if (option == "facing" && i + 1 < words.size()) {
      std::optional<eMoveDirection> direction = ParseDirection(words[i + 1]);
      if (!direction) return Fault("unknown direction \"" + std::string(words[i + 1]) + "\"");
      unit.facing = *direction;
      i += 2;
      return std::nullopt;
    }
    if (option == "attack") {
      unit.attackTile = Tile(words, i + 1);
      if (!unit.attackTile) return Fault("the attack tile is not two whole numbers");
      // Skips the word "attack" and its two numbers.
      i += 3;
      return std::nullopt;
    }
    if (option == "route") {
      // A route takes all the words left on the line, so it has to be the last option: "route 3 4
      // 3 5" gives 3x4 and 3x5, and a number left without a partner is a fault.
      for (++i; i < words.size(); i += 2) {
        std::optional<ZvTileCoord> waypoint = Tile(words, i);
        if (!waypoint) return Fault("a route is pairs of whole numbers");
        unit.route.push_back(*waypoint);
      }
      return std::nullopt;
    }
    return Fault("unknown unit option \"" + std::string(option) + "\"");
  }

  std::optional<ZvLevelError> CheckWhole() {
    if (!_haveGrid && _level.variants.empty()) return ZvLevelError{0, "the file has no grid"};
    // The first board counts as number 1, so the first variant is reported as variant 2. This can
    // concern the last variant alone, as StartVariant refuses to begin another before the grid is
    // there.
    if (!_haveGrid) return ZvLevelError{0, "variant " + std::to_string(_level.variants.size() + 1) + " has no grid"};
    if (!_haveStart) return ZvLevelError{0, "the file has no start direction"};
    if (auto error = CheckBoard(_level.tiles, _level.units, "the grid")) return error;
    for (std::size_t i = 0; i < _level.variants.size(); ++i) {
      ZvLevelBoard& board = _level.variants[i];
      if (auto error = CheckBoard(board.tiles, board.units, "the grid of variant " + std::to_string(i + 2))) {
        return error;
      }
    }
    return std::nullopt;
  }

  // The units are not const: CheckUnit completes the monsters while it checks them.
  static std::optional<ZvLevelError> CheckBoard(const std::array<eTileMapType, 81>& tiles,
                                                std::vector<ZvLevelUnit>& units, const std::string& grid) {
    if (!HasTile(tiles, eTileMapType::Start)) return ZvLevelError{0, grid + " has no start tile 'S'"};
    if (!HasTile(tiles, eTileMapType::End)) return ZvLevelError{0, grid + " has no goal tile 'E'"};
    // Starts empty for each board, so units of different variants may stand on the same tile.
    std::vector<ZvTileCoord> taken;
    for (ZvLevelUnit& unit : units) {
      if (auto error = CheckUnit(tiles, unit, taken)) return error;
    }
    return std::nullopt;
  }

  static bool HasTile(const std::array<eTileMapType, 81>& tiles, eTileMapType kind) {
    return std::find(tiles.begin(), tiles.end(), kind) != tiles.end();
  }

  static std::optional<ZvLevelError> CheckUnit(const std::array<eTileMapType, 81>& tiles, ZvLevelUnit& unit,
                                               std::vector<ZvTileCoord>& taken) {
    auto fault = [&unit](std::string what) { return ZvLevelError{unit.line, std::move(what)}; };
    const UnitKind* kind = FindUnitKind(unit.kind);
    if (!kind) return fault("unknown unit kind \"" + unit.kind + "\"");
    // Must come before the tile lookup below, which would index outside the array for a tile off
    // the board.
    if (!OnBoard(unit.tile)) return fault("the " + unit.kind + " at " + Coord(unit.tile) + " stands off the board");
    eTileMapType under = tiles[static_cast<std::size_t>(unit.tile.x + kSize * unit.tile.z)];
    if (std::find(kind->standsOn.begin(), kind->standsOn.end(), under) == kind->standsOn.end()) {
      return fault("a " + unit.kind + " cannot stand on the " + TileName(under) + " tile " + Coord(unit.tile));
    }
    if (std::find(taken.begin(), taken.end(), unit.tile) != taken.end()) {
      return fault("two units stand on " + Coord(unit.tile));
    }
    taken.push_back(unit.tile);
    if (!kind->monster && (unit.attackTile || !unit.route.empty())) {
      return fault("a " + unit.kind + " has no attack tile and no route");
    }
    // A monster without a written attack tile attacks the one ahead: at 4x4 facing Left that is
    // 3x4. At the board's edge facing outwards the default falls off the board and the next test
    // reports it.
    if (kind->monster && !unit.attackTile) unit.attackTile = Ahead(unit.tile, unit.facing);
    if (unit.attackTile && !OnBoard(*unit.attackTile)) {
      return fault("the attack tile " + Coord(*unit.attackTile) + " of the " + unit.kind + " is off the board");
    }
    bool isCant = unit.kind == "Cant";
    if (isCant && unit.route.empty()) return fault("a Cant needs a route of at least one tile");
    if (!isCant && !unit.route.empty()) return fault("only a Cant walks a route");
    for (ZvTileCoord waypoint : unit.route) {
      // Route tiles are tested for being on the board and nothing more; their kind and their
      // distance from each other are not looked at.
      if (!OnBoard(waypoint)) return fault("the route tile " + Coord(waypoint) + " is off the board");
    }
    return std::nullopt;
  }

  std::vector<std::string_view> _lines;
  std::size_t _index = 0;
  ZvLevelDescription _level;
  bool _haveGrid = false;
  bool _haveStart = false;
  bool _haveTime = false;
  bool _haveMeat = false;
  bool _haveSky = false;
};

} // namespace

std::string ZvLevelError::Describe(std::string_view sourceName) const {
  std::ostringstream out;
  out << sourceName;
  if (line > 0) out << ':' << line;
  out << ": " << what;
  return out.str();
}

// Returns a copy with the tiles and units of the chosen board and the settings of the level, and
// with no variants of its own.
ZvLevelDescription ZvLevelDescription::Board(std::size_t index) const {
  ZvLevelDescription board = *this;
  board.variants.clear();
  // Index 1 is the first variant, variants[0]. Both 0 and an index past the last give the first
  // board.
  if (index == 0 || index > variants.size()) return board;
  board.tiles = variants[index - 1].tiles;
  board.units = variants[index - 1].units;
  return board;
}

// The parser and its views into the text live just for this expression; kinds and sky are copied
// into strings, so the result does not depend on the text.
ZvLevelFile::Result ZvLevelFile::Parse(std::string_view text) { return Parser(text).Run(); }

std::optional<eTileMapType> ZvLevelFile::TileKind(char c) {
  for (const TileChar& t : kTileChars) {
    if (t.c == c) return t.kind;
  }
  return std::nullopt;
}

char ZvLevelFile::TileCharacter(eTileMapType kind) {
  for (const TileChar& t : kTileChars) {
    if (t.kind == kind) return t.c;
  }
  // A space is no tile character, so a kind missing from the table cannot be mistaken for a real
  // tile.
  return ' ';
}

// An unknown unit kind gives an empty list, as if it could stand nowhere.
std::vector<eTileMapType> ZvLevelFile::StandsOn(std::string_view unitKind) {
  const UnitKind* kind = FindUnitKind(unitKind);
  return kind ? kind->standsOn : std::vector<eTileMapType>{};
}

} // namespace Halvorn::Zarvo
