#pragma once
// Turns a checked level (ZvLevelFile) into the board template: a root with
// ZvStageGameMap and its level settings, a child "TileMaps" with one tile on
// every grid point (ids "tile_x_z", so units can name them), and a child
// "MapUnits" with a copy of each unit's template ("02. Units/<Kind>") on its
// tile, facing its way; monsters get their attack tile and a Cant its route.
// A unit template that is missing, or a monster template without the fields
// its line fills, is a fault of the line.
#include <string>
#include <variant>

#include "engine/resources/TemplateNode.h"
#include "game/level/ZvLevelFile.h"

namespace Halvorn::Zarvo {

class ZvLevelBuilder {
public:
  using Result = std::variant<Corvel::TemplateNode, ZvLevelError>;

  static constexpr const char* kUnitFolder = "02. Units/";
  static constexpr const char* kModelFolder = "03. Models/";

  static Result Build(const ZvLevelDescription& level, const std::string& name, const std::string& sourceName);
};

} // namespace Halvorn::Zarvo
