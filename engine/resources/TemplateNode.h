#pragma once
// One object of a template as plain data: what the JSON form holds, and what
// importers of other formats build in code before Template::FromNode checks
// it:
//   TemplateNode board{.name = "Board"};
//   board.AddComponent("ZvBoard", {{"size", 9}});
//   TemplateNode& tile = board.AddChild({.name = "Tile", .position = {1, 0, 2}});
// Component fields stay JSON until the template is instantiated. Every member
// has a default, so designated initialisers may leave any out.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

struct ComponentSpec {
  std::string type{};
  nlohmann::json fields = nlohmann::json::object();
};

struct TemplateNode {
  std::string name{};
  bool active = true;
  int layer = 0;
  std::string tag{};
  Vector3 position = Vector3::Zero();
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale = Vector3::One();
  // Names the object for references from fields; empty when none refers to it.
  std::string id{};
  std::vector<ComponentSpec> components{};
  std::vector<TemplateNode> children{};

  // Returns this node, for chains of components.
  TemplateNode& AddComponent(std::string type, nlohmann::json fields = nlohmann::json::object());
  // Returns the new child, to fill in further; the reference holds until the
  // next child is added here.
  TemplateNode& AddChild(TemplateNode child);
  // The node and every descendant, depth first.
  std::size_t CountNodes() const;
};

} // namespace Corvel
