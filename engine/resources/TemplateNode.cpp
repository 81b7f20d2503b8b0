/*
 * Helpers for building a node tree in code and for counting its nodes.
 */
#include "engine/resources/TemplateNode.h"

namespace Corvel {

TemplateNode& TemplateNode::AddComponent(std::string type, nlohmann::json fields) {
  components.push_back({std::move(type), std::move(fields)});
  return *this;
}

TemplateNode& TemplateNode::AddChild(TemplateNode child) {
  children.push_back(std::move(child));
  return children.back();
}

std::size_t TemplateNode::CountNodes() const {
  // Starts with this node itself, so a root with two leaves gives 3.
  std::size_t count = 1;
  for (const TemplateNode& child : children) count += child.CountNodes();
  return count;
}

} // namespace Corvel
