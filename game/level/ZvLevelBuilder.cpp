/*
 * Builds the template tree of one board from an already parsed level. The root carries the level
 * settings, its first child gets a node for each grid point, and its second child gets one
 * adjusted copy of a unit template per unit. Units refer to tiles by id, so tile nodes and monster
 * fields both take their ids from the same helper. Faults travel back as values that carry the
 * unit's line, and the first one ends the build.
 */
#include "game/level/ZvLevelBuilder.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationGraph.h"
#include "engine/math/Color.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "game/ZvBase.h"
#include "game/level/ZvTemplateNodes.h"
#include "game/stage/ZvAnimationNames.h"

namespace Halvorn::Zarvo {

namespace {

using Corvel::TemplateNode;
using nlohmann::json;

// The one source of tile ids: tile 3, 4 is "tile_3_4" both on the tile's node and in the monster
// fields that point to it. Changing the format elsewhere would cut those references.
std::string TileId(ZvTileCoord tile) { return "tile_" + std::to_string(tile.x) + "_" + std::to_string(tile.z); }

// Degrees about the vertical axis. Up and None share the default of 0, so a unit with no direction
// looks the same way as one facing Up.
float Yaw(eMoveDirection facing) {
  switch (facing) {
    case eMoveDirection::Left: return -90.0f;
    case eMoveDirection::Right: return 90.0f;
    case eMoveDirection::Down: return 180.0f;
    default: return 0.0f;
  }
}

// The ground of a board: road and wall take the colours of the stage's
// land, told by its sky, so the snow stages are not played on desert sand.
struct GroundPalette {
  const char* road;
  const char* wall;
};

// Looks for a word anywhere in the sky's name, case included, and the first match wins. A name
// with neither word, or an empty one, gets the desert colours.
GroundPalette Biome(const std::string& sky) {
  if (sky.find("Snow") != std::string::npos) return {"#EEF3F8", "#86A9C4"};
  if (sky.find("Forest") != std::string::npos) return {"#DCC9A0", "#4E7A3A"};
  return {"#EBD9A8", "#B98B55"};
}

// Colours that tell the kinds apart from above; monsters, eggs and a Cant's
// path stand on road.
const char* GroundColour(eTileMapType kind, const GroundPalette& ground) {
  switch (kind) {
    case eTileMapType::Block: return ground.wall;
    case eTileMapType::Start: return "#FFD54F";
    case eTileMapType::End: return "#FF7F7A";
    case eTileMapType::Fire: return "#F08A3C";
    case eTileMapType::Question: return "#B9A6E8";
    default: return ground.road;
  }
}

// The marker model shown on a tile of that kind, if the kind has one.
const char* MarkerModel(eTileMapType kind) {
  switch (kind) {
    case eTileMapType::Start: return "StartMarker";
    case eTileMapType::End: return "GoalMarker";
    case eTileMapType::Fire: return "Fire";
    default: return nullptr;
  }
}

TemplateNode TileNode(ZvTileCoord tile, eTileMapType kind, eMoveDirection startDirection, const GroundPalette& ground) {
  json fields = {{"TileType", static_cast<int>(kind)}};
  // The direction is written on the start tile alone; other tiles carry just their type.
  if (kind == eTileMapType::Start) fields["MoveDirection"] = static_cast<int>(startDirection);
  TemplateNode node{.name = "Tile_" + std::to_string(tile.x) + "_" + std::to_string(tile.z),
                    .position = ZvBase::TileToWorld(tile.x, tile.z),
                    .id = TileId(tile)};
  node.AddComponent("ZvTileMap", std::move(fields));
  // The ground block's top is the tile's plane.
  constexpr float kGroundDepth = 0.2f;
  constexpr float kGap = 0.96f;  // a thin seam shows where one tile ends
  // The box is centred on its position, so it is lowered by half its depth: at 0.2 deep it spans
  // from -0.2 to 0, and its top meets the height units stand at.
  node.AddChild({.name = "Ground", .position = {0.0f, -kGroundDepth / 2, 0.0f}, .scale = {kGap, kGroundDepth, kGap}})
      .AddComponent("MeshRenderer", {{"mesh", "Box"}, {"color", GroundColour(kind, ground)}});
  if (const char* marker = MarkerModel(kind)) {
    // A marker is decoration: if its model does not exist the tile is still built, just without
    // it. A missing unit template, in contrast, fails the build.
    std::string model = std::string(ZvLevelBuilder::kModelFolder) + marker;
    if (Corvel::Resources::Exists(model)) node.AddChild({.name = "Marker"}).AddComponent("ModelRenderer", {{"model", model}});
  }
  return node;
}

TemplateNode TileMaps(const ZvLevelDescription& level) {
  TemplateNode root{.name = "TileMaps"};
  GroundPalette ground = Biome(level.sky);
  // Goes through x within z, the same order as the level's tile array, so child number x + z *
  // TileCountX is tile x, z.
  for (int z = 0; z < ZvBase::TileCountZ; ++z) {
    for (int x = 0; x < ZvBase::TileCountX; ++x) {
      ZvTileCoord tile{x, z};
      root.AddChild(TileNode(tile, level.TileAt(tile), level.startDirection, ground));
    }
  }
  return root;
}

// Fills the fields a monster's line gives; a template that lacks them cannot
// play this unit.
std::optional<ZvLevelError> FillMonster(TemplateNode& node, const ZvLevelUnit& unit, const std::string& path) {
  Corvel::ComponentSpec* monster = ZvTemplateNodes::FindComponentWithField(node, "AttackTile");
  if (!monster) return ZvLevelError{unit.line, "the unit template " + path + " has no monster with an AttackTile"};
  monster->Fields()["AttackTile"] = TileId(*unit.attackTile);
  monster->Fields()["MonsterType"] = 1;
  // A monster without a route is finished here, so its template need not have a MonsterRoute
  // field.
  if (unit.route.empty()) return std::nullopt;
  json route = json::array();
  for (ZvTileCoord waypoint : unit.route) route.push_back(TileId(waypoint));
  // Searched for separately, because the field may sit on another component than the one with
  // AttackTile.
  Corvel::ComponentSpec* walker = ZvTemplateNodes::FindComponentWithField(node, "MonsterRoute");
  if (!walker) return ZvLevelError{unit.line, "the unit template " + path + " has no MonsterRoute to walk"};
  walker->Fields()["MonsterRoute"] = std::move(route);
  return std::nullopt;
}

// What the monsters' behaviours set and wait for in their controllers: a
// monster whose controller lacks it would wait forever, so such a template
// cannot stand on a board.
std::optional<Corvel::AnimationRequirements> AnimationNeeds(std::string_view kind) {
  if (kind == "Rex") return ZvAnimationNames::Rex();
  if (kind == "Scal") return ZvAnimationNames::Scal();
  if (kind == "Cant") return ZvAnimationNames::Cant();
  return std::nullopt;
}

// Depth first, a node's own components before its children, so the controller nearest the root on
// the first matching branch is the one checked.
const Corvel::ComponentSpec* FindController(const TemplateNode& node) {
  for (const Corvel::ComponentSpec& component : node.components) {
    if (component.type == "AnimationController") return &component;
  }
  for (const TemplateNode& child : node.children) {
    if (const Corvel::ComponentSpec* found = FindController(child)) return found;
  }
  return nullptr;
}

std::optional<ZvLevelError> CheckAnimations(const TemplateNode& node, const ZvLevelUnit& unit,
                                            const std::string& path) {
  std::optional<Corvel::AnimationRequirements> needs = AnimationNeeds(unit.kind);
  if (!needs) return std::nullopt;
  const Corvel::ComponentSpec* controller = FindController(node);
  const json* file = controller ? &controller->Fields()["controller"] : nullptr;
  if (!file || !file->is_string()) {
    return ZvLevelError{unit.line, "the unit template " + path + " has no animation controller"};
  }
  // Load is asked just for a path that exists, so a missing file and one that fails to load both
  // end as a null graph and give the same fault.
  auto graph = Corvel::Resources::Exists(file->get<std::string>())
                   ? Corvel::Resources::Load<Corvel::AnimationGraph>(file->get<std::string>())
                   : nullptr;
  if (!graph) return ZvLevelError{unit.line, "the controller " + file->get<std::string>() + " of " + path + " does not load"};
  // Check's answer is the tail of a sentence: it is appended after the controller and template
  // names to make the message.
  if (auto missing = graph->Check(*needs)) {
    return ZvLevelError{unit.line, "the controller " + file->get<std::string>() + " of " + path + " " + *missing};
  }
  return std::nullopt;
}

std::variant<TemplateNode, ZvLevelError> UnitNode(const ZvLevelUnit& unit, std::size_t number) {
  std::string path = std::string(ZvLevelBuilder::kUnitFolder) + unit.kind;
  if (!Corvel::Resources::Exists(path)) return ZvLevelError{unit.line, "there is no unit template " + path};
  auto unitTemplate = Corvel::Resources::Load<Corvel::TemplateResource>(path);
  if (!unitTemplate) return ZvLevelError{unit.line, "the unit template " + path + " does not load"};
  // The number is the unit's index in the list, so two Rexes get different prefixes, such as
  // "unit0/" and "unit1/". The monster fields are filled after this copy, so the board's tile ids
  // written into them do not pass through the prefixing.
  TemplateNode node =
      ZvTemplateNodes::CopyWithIdPrefix(unitTemplate->Get().Root(), "unit" + std::to_string(number) + "/");
  node.name = unit.kind + "_" + std::to_string(unit.tile.x) + "_" + std::to_string(unit.tile.z);
  node.position = ZvBase::TileToWorld(Corvel::Vector3{static_cast<float>(unit.tile.x), 0.0f,
                                                      static_cast<float>(unit.tile.z)});
  node.rotation = Corvel::Quaternion::Euler(0.0f, Yaw(unit.facing), 0.0f);
  // The parser gives every monster an attack tile, by default the one ahead, and refuses one on
  // other units, so this test separates monsters from the rest.
  if (unit.attackTile) {
    if (auto error = FillMonster(node, unit, path)) return *error;
  }
  if (auto error = CheckAnimations(node, unit, path)) return *error;
  return node;
}

json LevelSettings(const ZvLevelDescription& level, const std::string& sourceName) {
  auto count = [&level](std::string_view kind) {
    return std::count_if(level.units.begin(), level.units.end(), [kind](const ZvLevelUnit& u) { return u.kind == kind; });
  };
  return {{"LevelSetting.GameTime", level.gameTime},
          {"LevelSetting.Item_Meat_Count", level.meatCount.value_or(static_cast<std::int32_t>(count("Meat")))},
          {"LevelSetting.Item_Egg_Rescue", count("EggRescue")},
          {"LevelSetting.Item_Egg_Destroy", count("EggDestroy")},
          {"SkyboxMaterial", level.sky},
          {"LevelSource", sourceName}};
}

} // namespace

// Reads the level's own tiles and units and ignores its variants; to build another board, pass the
// description that ZvLevelDescription::Board returns for it.
ZvLevelBuilder::Result ZvLevelBuilder::Build(const ZvLevelDescription& level, const std::string& name,
                                             const std::string& sourceName) {
  TemplateNode root{.name = name};
  root.AddComponent("ZvStageGameMap", LevelSettings(level, sourceName));
  root.AddChild(TileMaps(level));
  TemplateNode units{.name = "MapUnits"};
  for (std::size_t i = 0; i < level.units.size(); ++i) {
    auto unit = UnitNode(level.units[i], i);
    // The first unit at fault ends the build, and the tree made so far is dropped with the locals.
    if (auto* error = std::get_if<ZvLevelError>(&unit)) return *error;
    units.AddChild(std::move(std::get<TemplateNode>(unit)));
  }
  root.AddChild(std::move(units));
  return root;
}

} // namespace Halvorn::Zarvo
