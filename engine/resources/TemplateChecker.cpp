/*
 * Checks a node tree before a Template is made from it and reports the first problem with its JSON
 * path. Three depth-first walks share their findings: CollectIds fills the id tables, CheckTypes
 * notes which types each object will have, and CheckFields relies on both when it tests
 * references. The tables point into the tree, so it must stay in place and unchanged meanwhile.
 * They are not emptied between runs, so a checker serves for one Check.
 */
#include "engine/resources/TemplateChecker.h"

#include "engine/reflection/Demangle.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/TemplateJson.h"

namespace Corvel {

namespace {

std::string ChildPath(const std::string& path, std::size_t index) {
  return TemplateJson::JoinPath(path, "children[" + std::to_string(index) + "]");
}

std::string ComponentPath(const std::string& path, std::size_t index) {
  return TemplateJson::JoinPath(path, "components[" + std::to_string(index) + "]");
}

std::string NameOfType(std::type_index type) {
  const TypeInfo* info = TypeRegistry::Instance().Find(type);
  // The wanted type may not be registered, so the message falls back on its C++ name.
  return info ? info->Name() : ShortTypeName(type);
}

} // namespace

// Ids and types first: a reference may point at a later object, and a
// misspelt type there deserves its own message rather than "has no Spinner".
std::optional<TemplateError> TemplateChecker::Check() {
  if (auto error = CollectIds(_root, {})) return error;
  if (auto error = CheckTypes(_root, {})) return error;
  return CheckFields(_root, {});
}

std::optional<TemplateError> TemplateChecker::CollectIds(const TemplateNode& node, const std::string& path) {
  // An object without an id is fine and may occur many times; it just cannot be the target of a
  // reference.
  if (!node.id.empty()) {
    std::string idPath = TemplateJson::JoinPath(path, "id");
    // emplace leaves an existing entry alone, so on a duplicate the first place is still known and
    // the message can name both.
    auto [first, fresh] = _idPaths.emplace(node.id, idPath);
    if (!fresh) return TemplateError{idPath, "duplicate id '" + node.id + "' (first at " + first->second + ")"};
    _nodesById.emplace(node.id, &node);
  }
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (auto error = CollectIds(node.children[i], ChildPath(path, i))) return error;
  }
  return std::nullopt;
}

std::optional<TemplateError> TemplateChecker::CheckTypes(const TemplateNode& node, const std::string& path) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  NodeTypes& types = _types[&node];
  // Slot 0 stands for the transform, which an object has even when its node lists none. A node
  // listing Spinner and then a derived transform ends with the derived type in slot 0 and Spinner
  // in slot 1.
  types.push_back(registry.Find<Transform>());
  bool listedTransform = false;
  for (std::size_t i = 0; i < node.components.size(); ++i) {
    const std::string& name = node.components[i].type;
    std::string typePath = TemplateJson::JoinPath(ComponentPath(path, i), "type");
    const TypeInfo* type = registry.Find(name);
    if (!type) return TemplateError{typePath, "unknown component type '" + name + "'"};
    if (!type->CanCreate()) return TemplateError{typePath, "'" + name + "' is abstract and cannot be created"};
    if (type->IsTransform()) {
      if (listedTransform) return TemplateError{typePath, "a second transform; an object has exactly one"};
      listedTransform = true;
      types.front() = type;
    } else {
      types.push_back(type);
    }
  }
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (auto error = CheckTypes(node.children[i], ChildPath(path, i))) return error;
  }
  return std::nullopt;
}

std::optional<TemplateError> TemplateChecker::CheckFields(const TemplateNode& node, const std::string& path) {
  const TypeRegistry& registry = TypeRegistry::Instance();
  for (std::size_t i = 0; i < node.components.size(); ++i) {
    const ComponentSpec& spec = node.components[i];
    // Find cannot give null here: CheckTypes has already refused component names that the registry
    // does not know.
    if (auto error = CheckComponentFields(spec, *registry.Find(spec.type), ComponentPath(path, i))) return error;
  }
  for (std::size_t i = 0; i < node.children.size(); ++i) {
    if (auto error = CheckFields(node.children[i], ChildPath(path, i))) return error;
  }
  return std::nullopt;
}

std::optional<TemplateError> TemplateChecker::CheckComponentFields(const ComponentSpec& spec, const TypeInfo& type,
                                                                   const std::string& path) {
  for (const auto& [name, value] : spec.Fields().items()) {
    std::string fieldPath = TemplateJson::JoinPath(TemplateJson::JoinPath(path, "fields"), name);
    const FieldInfo* field = type.FindField(name);
    if (!field) return TemplateError{fieldPath, type.Name() + " has no field '" + name + "'"};
    // The checker goes along as context so that references inside the value can be tested against
    // this tree. The error's own path is appended without a separator, so it has to bring one if
    // it needs it.
    if (auto error = field->CheckJson(value, this)) return TemplateError{fieldPath + error->where, error->message};
  }
  return std::nullopt;
}

std::optional<std::string> TemplateChecker::CheckTarget(std::string_view id, const RefTarget& target) const {
  // The ids cover the whole tree, so a field may refer to a parent, a later sibling or its own
  // object.
  auto node = _nodesById.find(std::string(id));
  if (node == _nodesById.end()) return "no object in this template has the id '" + std::string(id) + "'";
  // A field that takes any object needs only the id to exist.
  if (target.anyObject) return std::nullopt;
  // CheckTypes has visited the whole tree by now, so at() finds an entry for the node, if only
  // with its transform.
  for (const TypeInfo* type : _types.at(node->second)) {
    // The null test is for slot 0, which is stored unchecked when a node lists no transform.
    if (type && type->Passes(target.catches)) return std::nullopt;
  }
  return "object '" + std::string(id) + "' has no " + NameOfType(target.type);
}

} // namespace Corvel
