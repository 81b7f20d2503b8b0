#pragma once
// Builds the objects of a checked template under a parent: the root inactive,
// every object created and its components added first, then the fields set,
// so that references to later objects resolve. The caller activates the
// root, which runs Awake and OnEnable on filled-in components.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflection/FieldContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/resources/ExternalTargets.h"
#include "engine/resources/TemplateNode.h"

namespace Corvel {

class TemplateInstantiator final : public FieldContext {
public:
  TemplateInstantiator(const TemplateNode& root, const ExternalTargets& externals, std::string_view sourceName);

  // The new root, inactive, under `parent` (a root of the current world when
  // null).
  SceneObject* Build(SceneObject* parent);

  SceneObject* FindObject(std::string_view id) const override;

private:
  struct PendingFields {
    const ComponentSpec* spec;
    const TypeInfo* type;
    Component* component;
  };

  SceneObject* CreateObject(const TemplateNode& node, SceneObject* parent);
  void AddComponents(const TemplateNode& node, SceneObject& object);
  void SetFields();

  const TemplateNode& _root;
  const ExternalTargets& _externals;
  std::string_view _sourceName;
  std::unordered_map<std::string, SceneObject*> _objectsById;
  std::vector<PendingFields> _pending;
};

} // namespace Corvel
