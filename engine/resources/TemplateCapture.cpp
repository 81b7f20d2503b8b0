#include "engine/resources/TemplateCapture.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/reflection/TypeRegistry.h"

namespace Corvel {

// The whole shape comes first, so every object inside the subtree is known
// before the first reference field asks for an id.
TemplateCapture::TemplateCapture(const SceneObject& root) {
  CaptureShape(root, _root);
  CaptureFields();
}

// Each node's children are reserved up front: the pointers kept to nodes and
// their component specs must survive the building of their siblings.
void TemplateCapture::CaptureShape(const SceneObject& object, TemplateNode& node) {
  const Transform& transform = *object.GetTransform();
  node.name = object.Name();
  node.active = object.ActiveSelf();
  node.layer = object.Layer();
  node.tag = object.Tag();
  node.position = transform.LocalPosition();
  node.rotation = transform.LocalRotation();
  node.scale = transform.LocalScale();
  CaptureComponents(object, node);
  _nodes[&object] = &node;
  node.children.reserve(object.Children().size());
  for (const auto& child : object.Children()) {
    if (child->IsTornDown()) continue;
    CaptureShape(*child, node.children.emplace_back());
  }
}

// A plain transform is the node's placement; a derived one (a UI rectangle)
// is listed like any component so the copy gets the same kind.
void TemplateCapture::CaptureComponents(const SceneObject& object, TemplateNode& node) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  std::vector<std::pair<const Component*, const TypeInfo*>> kept;
  for (const auto& component : object.Components()) {
    if (component->IsTornDown()) continue;
    const TypeInfo* type = registry.TypeOf(*component);
    if (type && type->Type() == typeid(Transform)) continue;
    if (!type || !type->CanCreate()) {
      Log::Warning("Template.FromObject: '{0}' has a {1}, which is not registered; the copy goes without it",
                   object.Name(), registry.TypeNameOf(*component));
      continue;
    }
    node.components.push_back({type->Name(), nlohmann::json::object()});
    kept.emplace_back(component.get(), type);
  }
  for (std::size_t i = 0; i < kept.size(); ++i) {
    _captured.push_back({kept[i].first, kept[i].second, &node.components[i]});
  }
}

void TemplateCapture::CaptureFields() {
  for (const CapturedComponent& captured : _captured) {
    for (const FieldInfo* field : captured.type->Fields()) {
      captured.spec->Fields()[field->Name()] = field->GetAsJson(*captured.component, this);
    }
  }
}

std::string TemplateCapture::IdOf(const SceneObject& object) {
  if (auto inside = _nodes.find(&object); inside != _nodes.end()) {
    TemplateNode& node = *inside->second;
    if (node.id.empty()) node.id = FreshId(object.Name());
    return node.id;
  }
  auto [known, fresh] = _externalIds.emplace(&object, std::string());
  if (fresh) {
    known->second = FreshId("@" + object.Name());
    _externals.emplace(known->second, Ref<SceneObject>(const_cast<SceneObject*>(&object)));
  }
  return known->second;
}

// The object's name when free, else the name with "#2", "#3", ... after it.
std::string TemplateCapture::FreshId(std::string_view base) {
  std::string name = base.empty() ? std::string("object") : std::string(base);
  std::string id = name;
  for (int n = 2; !_ids.insert(id).second; ++n) id = name + "#" + std::to_string(n);
  return id;
}

} // namespace Corvel
