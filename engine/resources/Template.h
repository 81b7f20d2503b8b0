#pragma once
// An object template: a checked tree of objects with their components and
// field values, built into fresh scene objects as often as wanted. Loading
// checks everything up front (TemplateChecker), so a template that loads
// always builds completely and a bad one builds nothing. References between
// objects of one template are resolved to the new objects; a field that names
// another template holds its resource path.
//
//   auto spinner = Template::ParseText(text, "Blocks/Spinner.json");
//   if (spinner) SceneObject* made = spinner->Instantiate(parent);
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ExternalTargets.h"
#include "engine/resources/TemplateNode.h"

namespace Corvel {

class Template {
public:
  // Each of these logs one error naming `sourceName` and the JSON path of
  // the problem, and returns nothing, when the content is bad.
  static std::optional<Template> ParseText(std::string_view text, std::string sourceName);
  static std::optional<Template> Parse(const nlohmann::json& json, std::string sourceName);
  // For importers of other formats: a tree built in code, checked the same way.
  static std::optional<Template> FromNode(TemplateNode root, std::string sourceName);
  // Captures a live subtree (TemplateCapture.h); it cannot fail.
  static Template FromObject(const SceneObject& original);

  const TemplateNode& Root() const { return _root; }
  const std::string& SourceName() const { return _sourceName; }
  // The JSON form (TemplateJson.h). References to objects outside a captured
  // subtree cannot be written to a file; they are written as null.
  nlohmann::json ToJson() const;

  // Builds the tree under `parent` (a root of the current world when null)
  // with the template's local placement, then activates the root when the
  // template says active, so Awake and OnEnable see filled fields.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;
  // The same, with the root placed at a world position and rotation.
  SceneObject* Instantiate(Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) const;

private:
  Template(TemplateNode root, std::string sourceName, ExternalTargets externals);
  void ForgetExternalReferences(TemplateNode& node) const;

  TemplateNode _root;
  std::string _sourceName;
  ExternalTargets _externals;
};

// Copies `original` with its subtree the way the editor duplicates blocks.
// Under `parent` the copy keeps the original's local placement; with no
// parent it becomes a root at the original's world position and rotation.
SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);

} // namespace Corvel
