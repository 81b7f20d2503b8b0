/*
 * Makes a Template from text, JSON, a tree built in code or a live subtree, and builds scene
 * objects from it. ParseText leads to Parse and Parse to FromNode, so content from these three
 * passes TemplateChecker before the private constructor runs. FromObject goes straight to the
 * constructor with a captured tree and its table of outside objects. Instantiate reads the stored
 * tree without changing it, so one Template can build many copies.
 */
#include "engine/resources/Template.h"

#include "engine/log/Log.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/TemplateCapture.h"
#include "engine/resources/TemplateChecker.h"
#include "engine/resources/TemplateInstantiator.h"
#include "engine/resources/TemplateJson.h"
#include "engine/text/BoundedJson.h"

namespace Corvel {

Template::Template(TemplateNode root, std::string sourceName, ExternalTargets externals)
    : _root(std::move(root)), _sourceName(std::move(sourceName)), _externals(std::move(externals)) {}

std::optional<Template> Template::ParseText(std::string_view text, std::string sourceName) {
  nlohmann::json json;
  try {
    json = ParseBoundedJson(text, kMaxContentDepth);
  } catch (const nlohmann::json::exception& e) {  // bad syntax, and numbers past a double (1e400)
    Log::Error("{0}: malformed JSON: {1}", sourceName, e.what());
    return std::nullopt;
  } catch (const JsonTooDeep& e) {  // the tree is read and built by recursion
    Log::Error("{0}: malformed JSON: {1}", sourceName, e.what());
    return std::nullopt;
  }
  return Parse(json, std::move(sourceName));
}

std::optional<Template> Template::Parse(const nlohmann::json& json, std::string sourceName) {
  TemplateNode root;
  if (auto error = TemplateJson::Read(json, root)) {
    Log::Error("{0}", error->Describe(sourceName));
    return std::nullopt;
  }
  return FromNode(std::move(root), std::move(sourceName));
}

std::optional<Template> Template::FromNode(TemplateNode root, std::string sourceName) {
  if (auto error = TemplateChecker(root).Check()) {
    Log::Error("{0}", error->Describe(sourceName));
    return std::nullopt;
  }
  return Template(std::move(root), std::move(sourceName), {});
}

Template Template::FromObject(const SceneObject& original) {
  TemplateCapture capture(original);
  return Template(std::move(capture.Root()), "copy of '" + original.Name() + "'", std::move(capture.Externals()));
}

nlohmann::json Template::ToJson() const {
  if (_externals.empty()) return TemplateJson::Write(_root);
  // The nulls go into a copy, because the stored tree needs its outside ids for later Instantiate
  // calls.
  TemplateNode copy = _root;
  ForgetExternalReferences(copy);
  return TemplateJson::Write(copy);
}

void Template::ForgetExternalReferences(TemplateNode& node) const {
  const TypeRegistry& registry = TypeRegistry::Instance();
  auto forget = [this](nlohmann::json& id) {
    // Only ids from the outside table become null; ids of objects within the tree stay. Capture
    // writes an outside object named Lamp as "@Lamp", or "@Lamp#2" when that id is taken.
    if (_externals.contains(id.get<std::string>())) id = nullptr;
  };
  for (ComponentSpec& spec : node.components) {
    const TypeInfo* type = registry.Find(spec.type);
    for (auto& [name, value] : spec.Fields().items()) {
      // The field's own type knows where references sit inside its value. A value whose type or
      // field is not registered is left as it is.
      if (const FieldInfo* field = type ? type->FindField(name) : nullptr) field->VisitReferences(value, forget);
    }
  }
  for (TemplateNode& child : node.children) ForgetExternalReferences(child);
}

SceneObject* Template::Instantiate(SceneObject* parent) const {
  SceneObject* root = TemplateInstantiator(_root, _externals, _sourceName).Build(parent);
  root->SetActive(_root.active);
  return root;
}

SceneObject* Template::Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent) const {
  SceneObject* root = TemplateInstantiator(_root, _externals, _sourceName).Build(parent);
  // World values are set once the parent is in place, so they replace the template's local
  // placement. This comes before activation, so Awake and OnEnable already see the final position.
  root->GetTransform()->SetPositionAndRotation(position, rotation);
  root->SetActive(_root.active);
  return root;
}

SceneObject* Instantiate(const SceneObject& original, SceneObject* parent) {
  Template copy = Template::FromObject(original);
  if (parent) return copy.Instantiate(parent);
  const Transform& placement = *original.GetTransform();
  // Local values would lose the old parent's placement. A child at local x 2 under an unrotated,
  // unscaled parent at x 5 is copied to x 7.
  return copy.Instantiate(placement.Position(), placement.Rotation(), nullptr);
}

} // namespace Corvel
