#pragma once
// One object of a template as plain data: what the JSON form holds, and what
// importers of other formats build in code before Template::FromNode checks
// it:
//   TemplateNode board{.name = "Board"};
//   board.AddComponent("ZvBoard", {{"size", 9}});
//   TemplateNode& tile = board.AddChild({.name = "Tile", .position = {1, 0, 2}});
// Component fields stay JSON until the template is instantiated (fields
// written in place, as above, need <nlohmann/json.hpp>). Every member has a
// default, so designated initialisers may leave any out.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

// One component of a node: its registered type and its field values. The
// values sit behind a pointer, so that every file that only carries nodes
// around needs the JSON library's declarations and no more; code that reads
// or writes the values includes <nlohmann/json.hpp>.
class ComponentSpec {
public:
  ComponentSpec();
  explicit ComponentSpec(std::string type);
  ComponentSpec(std::string type, nlohmann::json fields);
  ComponentSpec(const ComponentSpec& other);
  ComponentSpec& operator=(const ComponentSpec& other);
  // A spec moved from may only be assigned to or destroyed.
  ComponentSpec(ComponentSpec&& other) noexcept;
  ComponentSpec& operator=(ComponentSpec&& other) noexcept;
  ~ComponentSpec();

  std::string type;
  // An object from field name to value; empty when the component sets none.
  nlohmann::json& Fields() { return *_fields; }
  const nlohmann::json& Fields() const { return *_fields; }

private:
  std::unique_ptr<nlohmann::json> _fields;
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
  TemplateNode& AddComponent(std::string type);
  TemplateNode& AddComponent(std::string type, nlohmann::json fields);
  // Returns the new child, to fill in further; the reference holds until the
  // next child is added here.
  TemplateNode& AddChild(TemplateNode child);
  // The node and every descendant, depth first.
  std::size_t CountNodes() const;
};

} // namespace Corvel
