#include "framework/window/HListItems.h"

#include "engine/core/World.h"
#include "engine/resources/Template.h"

namespace Halvorn {

void HListItems::ClearListItem(Corvel::Transform* parentTM) {
  if (!parentTM) return;
  Corvel::SceneObject* parent = parentTM->Owner();
  std::vector<Corvel::SceneObject*> children;
  for (int i = parent->ChildCount() - 1; i >= 0; --i) children.push_back(parent->GetChild(i));
  for (Corvel::SceneObject* child : children) DestroyListItem(child);
  // Marked objects stay where they are until the frame ends; taking them
  // out now lets a list be refilled in the same frame and counted right.
  for (Corvel::SceneObject* child : children) child->SetParent(nullptr);
}

Corvel::SceneObject* HListItems::InstantiateListItem(const Corvel::Template& tmpl, Corvel::Transform* parentTM,
                                                     bool resetTM) {
  Corvel::SceneObject* item = tmpl.Instantiate(Corvel::Vector3::Zero(), Corvel::Quaternion::Identity());
  if (!item) return nullptr;
  Corvel::Transform* transform = item->GetTransform();
  transform->SetParent(parentTM);
  if (resetTM) {
    transform->SetLocalPosition(Corvel::Vector3::Zero());
    transform->SetLocalScale(Corvel::Vector3::One());
  }
  return item;
}

void HListItems::DestroyListItem(Corvel::SceneObject* item) { item->GetWorld().Destroy(item); }

} // namespace Halvorn
