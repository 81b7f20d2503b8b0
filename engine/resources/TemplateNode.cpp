/*
 * Holds the members that create, copy, move or destroy component JSON, which need the full
 * nlohmann type that the header only declares. The constructors chain down to one that allocates
 * the value, so Fields() can dereference its pointer without a check.
 */
#include "engine/resources/TemplateNode.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Corvel {

ComponentSpec::ComponentSpec() : ComponentSpec(std::string()) {}

ComponentSpec::ComponentSpec(std::string type) : ComponentSpec(std::move(type), nlohmann::json::object()) {}

ComponentSpec::ComponentSpec(std::string type, nlohmann::json fields)
    : type(std::move(type)), _fields(std::make_unique<nlohmann::json>(std::move(fields))) {}

// Clones the JSON, so that changing one spec's fields leaves the other alone. `other` must not
// have been moved from: its pointer would be null.
ComponentSpec::ComponentSpec(const ComponentSpec& other)
    : type(other.type), _fields(std::make_unique<nlohmann::json>(*other._fields)) {}

ComponentSpec& ComponentSpec::operator=(const ComponentSpec& other) {
  if (this != &other) {
    type = other.type;
    _fields = std::make_unique<nlohmann::json>(*other._fields);
  }
  return *this;
}

// Being noexcept lets a growing vector move its specs instead of cloning their JSON.
ComponentSpec::ComponentSpec(ComponentSpec&& other) noexcept = default;
ComponentSpec& ComponentSpec::operator=(ComponentSpec&& other) noexcept = default;
ComponentSpec::~ComponentSpec() = default;

TemplateNode& TemplateNode::AddComponent(std::string type) {
  components.emplace_back(std::move(type));
  return *this;
}

TemplateNode& TemplateNode::AddComponent(std::string type, nlohmann::json fields) {
  components.emplace_back(std::move(type), std::move(fields));
  return *this;
}

TemplateNode& TemplateNode::AddChild(TemplateNode child) {
  children.push_back(std::move(child));
  return children.back();
}

std::size_t TemplateNode::CountNodes() const {
  std::size_t count = 1;
  for (const TemplateNode& child : children) count += child.CountNodes();
  return count;
}

} // namespace Corvel
