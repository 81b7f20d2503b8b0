#pragma once
// Checks a whole template before anything is built, so instantiation cannot
// fail half-way: ids are unique, every component type is registered and can
// be created, an object has at most one transform type, every field exists
// and its JSON reads, and every reference names an id of this template whose
// object will carry the referenced type. Stops at the first problem.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflection/FieldContext.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/resources/TemplateError.h"
#include "engine/resources/TemplateNode.h"

namespace Corvel {

class TemplateChecker final : public FieldContext {
public:
  explicit TemplateChecker(const TemplateNode& root) : _root(root) {}

  std::optional<TemplateError> Check();

  std::optional<std::string> CheckTarget(std::string_view id, const RefTarget& target) const override;

private:
  // The types an object of a node will carry, its transform first.
  using NodeTypes = std::vector<const TypeInfo*>;

  std::optional<TemplateError> CollectIds(const TemplateNode& node, const std::string& path);
  std::optional<TemplateError> CheckTypes(const TemplateNode& node, const std::string& path);
  std::optional<TemplateError> CheckFields(const TemplateNode& node, const std::string& path);
  std::optional<TemplateError> CheckComponentFields(const ComponentSpec& spec, const TypeInfo& type,
                                                    const std::string& path);

  const TemplateNode& _root;
  std::unordered_map<std::string, const TemplateNode*> _nodesById;
  std::unordered_map<std::string, std::string> _idPaths;
  std::unordered_map<const TemplateNode*, NodeTypes> _types;
};

} // namespace Corvel
