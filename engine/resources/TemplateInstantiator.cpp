#include "engine/resources/TemplateInstantiator.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/reflection/TypeRegistry.h"

namespace Corvel {

TemplateInstantiator::TemplateInstantiator(const TemplateNode& root, const ExternalTargets& externals,
                                           std::string_view sourceName)
    : _root(root), _externals(externals), _sourceName(sourceName) {}

SceneObject* TemplateInstantiator::Build(SceneObject* parent) {
  SceneObject* root = CreateObject(_root, parent);
  SetFields();
  return root;
}

// The root goes inactive before anything is added, so no hook runs while the
// tree is incomplete; below it each object takes its own flag.
SceneObject* TemplateInstantiator::CreateObject(const TemplateNode& node, SceneObject* parent) {
  SceneObject* object = SceneObject::Create(node.name, parent);
  object->SetActive(&node == &_root ? false : node.active);
  object->SetLayer(node.layer);
  object->SetTag(node.tag);
  AddComponents(node, *object);
  // After the components: a UI rectangle replaces the transform and then
  // takes its placement from the node like any transform.
  Transform& transform = *object->GetTransform();
  transform.SetLocalPosition(node.position);
  transform.SetLocalRotation(node.rotation);
  transform.SetLocalScale(node.scale);
  if (!node.id.empty()) _objectsById[node.id] = object;
  for (const TemplateNode& child : node.children) CreateObject(child, object);
  return object;
}

void TemplateInstantiator::AddComponents(const TemplateNode& node, SceneObject& object) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  for (const ComponentSpec& spec : node.components) {
    const TypeInfo* type = registry.Find(spec.type);
    Component* component = type ? type->AddTo(object) : nullptr;
    if (component) _pending.push_back({&spec, type, component});
  }
}

void TemplateInstantiator::SetFields() {
  for (const PendingFields& pending : _pending) {
    for (const auto& [name, value] : pending.spec->Fields().items()) {
      const FieldInfo* field = pending.type->FindField(name);
      auto error = field ? field->SetFromJson(*pending.component, value, this) : std::nullopt;
      // The template was checked when it loaded; this only fires when an
      // outside object it refers to has gone meanwhile.
      if (!error) continue;
      Log::Warning("{0}: {1}.{2}{3}: {4}", _sourceName, pending.spec->type, name, error->where, error->message);
    }
  }
}

SceneObject* TemplateInstantiator::FindObject(std::string_view id) const {
  std::string key(id);
  if (auto it = _objectsById.find(key); it != _objectsById.end()) return it->second;
  if (auto it = _externals.find(key); it != _externals.end()) return it->second.Get();
  return nullptr;
}

} // namespace Corvel
