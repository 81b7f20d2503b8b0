/*
 * Fits the entry's picture to its block template in one pass, made once in Start. The template is
 * loaded by path, then the entry's objects and the template's nodes are walked in step by index,
 * two levels deep, with TemplateSize reading each node's size from its component fields.
 */
#include "blocks/editor/Pyx_UI_SelectionBlock.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/RectTransform.h"

namespace {

// The size a template node's rectangle is built with, when it says.
bool TemplateSize(const Corvel::TemplateNode& node, Corvel::Vector2& size) {
  for (const auto& component : node.components) {
    if (component.type != "RectTransform" || !component.Fields().contains("sizeDelta")) continue;
    const auto& delta = component.Fields()["sizeDelta"];
    // The first RectTransform that has the field decides: a malformed value ends the search, and
    // the part keeps its size.
    if (!delta.is_array() || delta.size() != 2 || !delta[0].is_number() || !delta[1].is_number()) return false;
    size = {delta[0].get<float>(), delta[1].get<float>()};
    return true;
  }
  return false;
}

} // namespace

void Pyx_UI_SelectionBlock::Start() {
  if (blockTemplate.empty()) return;
  auto resource = Corvel::Resources::Load<Corvel::TemplateResource>(blockTemplate);
  if (!resource) return;
  const Corvel::TemplateNode& root = resource->Get().Root();
  // The smaller count bounds both lookups: with 3 children against 2 template nodes, only indices
  // 0 and 1 are visited.
  const int sections = std::min(Owner()->ChildCount(), static_cast<int>(root.children.size()));
  for (int i = 0; i < sections; ++i) {
    Corvel::SceneObject* child = Owner()->GetChild(i);
    const Corvel::TemplateNode& childNode = root.children[static_cast<std::size_t>(i)];
    // A section under another name is skipped with all its parts.
    if (child->Name() != childNode.name) continue;
    const int parts = std::min(child->ChildCount(), static_cast<int>(childNode.children.size()));
    for (int j = 0; j < parts; ++j) {
      Corvel::SceneObject* grandchild = child->GetChild(j);
      const Corvel::TemplateNode& node = childNode.children[static_cast<std::size_t>(j)];
      auto* rect = grandchild->GetComponent<Corvel::RectTransform>();
      Corvel::Vector2 size;
      // Never smaller than the parts were laid out: at a larger text size
      // the labels made them bigger than the template says.
      if (rect && grandchild->Name() == node.name && TemplateSize(node, size)) {
        // Each axis is decided on its own: a template's 200 x 50 against a present 180 x 60 sets
        // 200 x 60.
        rect->SetSizeDelta({std::max(size.x, rect->Size().x), std::max(size.y, rect->Size().y)});
      }
    }
  }
}
