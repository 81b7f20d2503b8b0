#pragma once
// Captures a live subtree as template data, the way the editor copies
// blocks: names, flags, placement, and every registered component with its
// fields written through the codecs. A reference to an object inside the
// subtree becomes an id of the copy; one to an object outside stays pointing
// at that object (ExternalTargets). Components of unregistered types are
// left out, with a warning.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/reflection/FieldContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/resources/ExternalTargets.h"
#include "engine/resources/TemplateNode.h"

namespace Corvel {

class TemplateCapture final : public FieldContext {
public:
  explicit TemplateCapture(const SceneObject& root);

  TemplateNode& Root() { return _root; }
  ExternalTargets& Externals() { return _externals; }

  std::string IdOf(const SceneObject& object) override;

private:
  struct CapturedComponent {
    const Component* component;
    const TypeInfo* type;
    ComponentSpec* spec;
  };

  void CaptureShape(const SceneObject& object, TemplateNode& node);
  void CaptureComponents(const SceneObject& object, TemplateNode& node);
  void CaptureFields();
  std::string FreshId(std::string_view base);

  TemplateNode _root;
  ExternalTargets _externals;
  std::vector<CapturedComponent> _captured;
  std::unordered_map<const SceneObject*, TemplateNode*> _nodes;
  std::unordered_map<const SceneObject*, std::string> _externalIds;
  std::unordered_set<std::string> _ids;
};

} // namespace Corvel
