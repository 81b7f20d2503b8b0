/*
 * Copies a template tree and gives its objects new ids in two passes over the copy. RenameIds
 * prefixes the ids and fills a map from old to new; RenameReferences then follows the map, using
 * the type registry to learn which fields hold references. The passes cannot be merged, since a
 * component may refer to an object that comes later in the tree.
 */
#include "game/level/ZvTemplateNodes.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/reflection/FieldInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/TypeRegistry.h"

namespace Halvorn::Zarvo::ZvTemplateNodes {

namespace {

using Renames = std::map<std::string, std::string, std::less<>>;

void RenameIds(Corvel::TemplateNode& node, std::string_view prefix, Renames& renames) {
  if (!node.id.empty()) {
    std::string renamed = std::string(prefix) + node.id;
    // With prefix "a_", id "7" becomes "a_7" and the map holds "7" to "a_7".
    renames[node.id] = renamed;
    node.id = std::move(renamed);
  }
  for (Corvel::TemplateNode& child : node.children) RenameIds(child, prefix, renames);
}

void RenameReferences(Corvel::TemplateNode& node, const Renames& renames) {
  const Corvel::TypeRegistry& registry = Corvel::TypeRegistry::Instance();
  for (Corvel::ComponentSpec& component : node.components) {
    const Corvel::TypeInfo* type = registry.Find(component.type);
    // Without a registered type nothing tells which fields are references, so the component stays
    // as copied.
    if (!type || !component.Fields().is_object()) continue;
    for (auto& [name, value] : component.Fields().items()) {
      const Corvel::FieldInfo* field = type->FindField(name);
      if (!field) continue;
      field->VisitReferences(value, [&renames](nlohmann::json& id) {
        if (!id.is_string()) return;
        auto found = renames.find(id.get<std::string>());
        // An id that is not in the map names nothing inside this tree, so it keeps its value.
        if (found != renames.end()) id = found->second;
      });
    }
  }
  for (Corvel::TemplateNode& child : node.children) RenameReferences(child, renames);
}

} // namespace

Corvel::TemplateNode CopyWithIdPrefix(const Corvel::TemplateNode& original, std::string_view prefix) {
  Corvel::TemplateNode copy = original;
  Renames renames;
  RenameIds(copy, prefix, renames);
  if (!renames.empty()) RenameReferences(copy, renames);
  return copy;
}

Corvel::ComponentSpec* FindComponentWithField(Corvel::TemplateNode& node, std::string_view fieldName) {
  const Corvel::TypeRegistry& registry = Corvel::TypeRegistry::Instance();
  for (Corvel::ComponentSpec& component : node.components) {
    const Corvel::TypeInfo* type = registry.Find(component.type);
    // The pointer leads into the node's own component list and lasts no longer than that element.
    if (type && type->FindField(fieldName)) return &component;
  }
  return nullptr;
}

} // namespace Halvorn::Zarvo::ZvTemplateNodes
