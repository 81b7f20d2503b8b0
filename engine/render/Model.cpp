/*
 * Turns JSON into a tree of ModelPart and that tree into scene objects. Import hands the file's
 * JSON to Parse, which runs one PartReader over the "parts" array; the reader recurses through
 * "children" and keeps only the first problem it meets. A Model is made only when the read ends
 * without a problem. Instantiate then walks the finished tree, parents before children, and leaves
 * the model unchanged, so it can be called repeatedly.
 */
#include "engine/render/Model.h"

#include <set>

#include "engine/log/Log.h"
#include "engine/resources/JsonImport.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/MeshRenderer.h"

namespace Corvel {

namespace {

// Reads parts depth first; the first problem ends the read with its JSON path.
class PartReader {
public:
  // Doubles as the stop flag: once set, ReadList takes no further parts and ReadPart does not go
  // into children.
  std::optional<std::string> problem;
  std::string where;

  std::vector<ModelPart> ReadList(const nlohmann::json& list, const std::string& path) {
    std::vector<ModelPart> parts;
    if (!list.is_array()) {
      Fail(path, "expected an array of parts");
      return parts;
    }
    // Paths grow with the recursion, so the second child of the first part is read as
    // "parts[0].children[1]".
    for (std::size_t i = 0; i < list.size() && !problem; ++i) {
      parts.push_back(ReadPart(list[i], path + "[" + std::to_string(i) + "]"));
    }
    return parts;
  }

private:
  // Shared by the whole recursion, so two parts in different branches clash as well. A reader
  // therefore serves one model only.
  std::set<std::string, std::less<>> _names;

  void Fail(const std::string& path, std::string message) {
    // Later checks of the same part still run after a failure; this keeps them from replacing the
    // first report.
    if (problem) return;
    where = path;
    problem = std::move(message);
  }

  template <class T>
  void ReadValue(const nlohmann::json& part, const char* key, T& out, const std::string& path) {
    auto value = part.find(key);
    // A missing key leaves the default set in ModelPart. An explicit null is not treated as
    // missing and goes to the codec.
    if (value == part.end()) return;
    // The codec's own position is appended without a separator, so it has to bring one along.
    if (auto error = FieldCodec<T>::Read(*value, out, nullptr)) Fail(path + "." + key + error->where, error->message);
  }

  ModelPart ReadPart(const nlohmann::json& json, const std::string& path) {
    ModelPart part;
    if (!json.is_object()) {
      Fail(path, "expected a part object");
      return part;
    }
    static const std::set<std::string, std::less<>> kKeys{"name",  "mesh",        "position", "rotation",
                                                          "scale", "castShadows", "color",    "children"};
    // A misspelt key such as "colour" fails the read here instead of silently leaving the default.
    for (const auto& [key, value] : json.items()) {
      if (!kKeys.contains(key)) Fail(path + "." + key, "unknown key (a part has name, mesh, position, rotation, "
                                                       "scale, color, castShadows and children)");
    }
    ReadName(json, part, path);
    ReadMesh(json, part, path);
    ReadValue(json, "position", part.position, path);
    ReadValue(json, "rotation", part.rotation, path);
    ReadValue(json, "scale", part.scale, path);
    ReadValue(json, "color", part.color, path);
    ReadValue(json, "castShadows", part.castShadows, path);
    if (auto children = json.find("children"); children != json.end() && !problem) {
      part.children = ReadList(*children, path + ".children");
    }
    return part;
  }

  void ReadName(const nlohmann::json& json, ModelPart& part, const std::string& path) {
    auto name = json.find("name");
    // get_ptr gives null for a value that is not a string, so a numeric name gets the same error
    // as a missing one.
    const std::string* text = name != json.end() ? name->get_ptr<const std::string*>() : nullptr;
    if (!text || text->empty()) {
      Fail(path + ".name", "every part needs a name");
      return;
    }
    part.name = *text;
    if (!_names.insert(part.name).second) Fail(path + ".name", "a second part named '" + part.name + "'");
  }

  void ReadMesh(const nlohmann::json& json, ModelPart& part, const std::string& path) {
    auto mesh = json.find("mesh");
    if (mesh == json.end() || mesh->is_null()) return;
    std::optional<PrimitiveMesh> kind;
    // get_ref throws on a type mismatch, hence the is_string test first; other types leave `kind`
    // empty and fail below.
    if (mesh->is_string()) kind = ParsePrimitiveMesh(mesh->get_ref<const std::string&>());
    if (!kind) Fail(path + ".mesh", "expected Box, Sphere, Cylinder, Capsule, Cone or Plane");
    part.mesh = kind;
  }
};

// Looks at a part before its children and at a branch before the next sibling. The pointer refers
// into the vector, so it lasts no longer than the parts do.
const ModelPart* FindIn(const std::vector<ModelPart>& parts, std::string_view name) {
  for (const ModelPart& part : parts) {
    if (part.name == name) return &part;
    if (const ModelPart* hit = FindIn(part.children, name)) return hit;
  }
  return nullptr;
}

std::size_t CountIn(const std::vector<ModelPart>& parts) {
  std::size_t count = parts.size();
  for (const ModelPart& part : parts) count += CountIn(part.children);
  return count;
}

void Build(const ModelPart& part, SceneObject* parent) {
  SceneObject* object = SceneObject::Create(part.name, parent);
  Transform* t = object->GetTransform();
  t->SetLocalPosition(part.position);
  t->SetLocalRotation(part.rotation);
  t->SetLocalScale(part.scale);
  // A pivot gets no renderer, so its color and castShadows have no effect.
  if (part.mesh) {
    auto* renderer = object->AddComponent<MeshRenderer>(*part.mesh, part.color);
    renderer->SetCastShadows(part.castShadows);
  }
  for (const ModelPart& child : part.children) Build(child, object);
}

} // namespace

Model::Model(std::string name, std::vector<ModelPart> parts) : _name(std::move(name)), _parts(std::move(parts)) {}

const ModelPart* Model::FindPart(std::string_view name) const { return FindIn(_parts, name); }

std::size_t Model::PartCount() const { return CountIn(_parts); }

SceneObject* Model::Instantiate(SceneObject* parent) const {
  SceneObject* root = SceneObject::Create(_name, parent);
  for (const ModelPart& part : _parts) Build(part, root);
  return root;
}

std::shared_ptr<Model> Model::Parse(const nlohmann::json& json, std::string name, const std::string& sourceName) {
  // The key must be known to exist because at() throws without it; whether it holds an array is
  // left to ReadList.
  if (!json.is_object() || !json.contains("parts")) {
    Log::Error("{0}: a model is a JSON object with a \"parts\" array", sourceName);
    return nullptr;
  }
  PartReader reader;
  std::vector<ModelPart> parts = reader.ReadList(json.at("parts"), "parts");
  if (reader.problem) {
    Log::Error("{0}: {1}: {2}", sourceName, reader.where, *reader.problem);
    return nullptr;
  }
  return std::make_shared<Model>(std::move(name), std::move(parts));
}

std::shared_ptr<Resource> Model::Import(const ImportSource& source) {
  std::optional<nlohmann::json> json = ReadJsonFile(source);
  return json ? Parse(*json, ResourceFileName(source), source.sourceName) : nullptr;
}

} // namespace Corvel
