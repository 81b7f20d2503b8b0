/*
 * Converts between a JSON document and a tree of TemplateNode. Read fills one node key by key and
 * hands its components and children to their own readers, and each child comes back into Read. The
 * first error ends the whole read and travels up unchanged, with the path that was built on the
 * way down, so the node tree is then only partly filled. Write walks a tree the other way and
 * keeps to the shape Read expects.
 */
#include "engine/resources/TemplateJson.h"

#include "engine/reflection/FieldCodec.h"

namespace Corvel {

namespace {

// "children[0]", "components" and 2 become "children[0].components[2]".
std::string IndexPath(const std::string& path, const std::string& key, std::size_t index) {
  return TemplateJson::JoinPath(path, key) + "[" + std::to_string(index) + "]";
}

// Reads json[key] into out through the field codecs, when the key is there.
template <class V>
std::optional<TemplateError> ReadKey(const nlohmann::json& json, const char* key, V& out, const std::string& path) {
  // An absent key leaves `out` untouched, which is how the defaults of TemplateNode survive. V is
  // deduced from the member passed in, so that member's type picks the codec.
  auto it = json.find(key);
  if (it == json.end()) return std::nullopt;
  if (auto error = FieldCodec<V>::Read(*it, out, nullptr)) {
    // The codec's `where` is appended as it stands, so it has to bring any separator itself.
    return TemplateError{TemplateJson::JoinPath(path, key) + error->where, error->message};
  }
  return std::nullopt;
}

// ReadKey takes an absent key as success, so the one required key needs its own test first.
std::optional<TemplateError> ReadRequiredName(const nlohmann::json& json, TemplateNode& out, const std::string& path) {
  if (!json.contains("name")) {
    return TemplateError{TemplateJson::JoinPath(path, "name"), "missing: every object needs a name"};
  }
  return ReadKey(json, "name", out.name, path);
}

std::optional<TemplateError> ReadId(const nlohmann::json& json, TemplateNode& out, const std::string& path) {
  if (auto error = ReadKey(json, "id", out.id, path)) return error;
  // An empty out.id also stands for a node without an id, so only the presence of the key tells an
  // explicit "" from a key left out.
  if (json.contains("id") && out.id.empty()) {
    return TemplateError{TemplateJson::JoinPath(path, "id"), "an id cannot be empty"};
  }
  return std::nullopt;
}

} // namespace

std::string TemplateJson::JoinPath(const std::string& path, const std::string& key) {
  // At the root the path is empty and the key stands alone, without a leading dot.
  return path.empty() ? key : path + "." + key;
}

std::optional<TemplateError> TemplateJson::Read(const nlohmann::json& json, TemplateNode& out,
                                                const std::string& path) {
  if (!json.is_object()) return TemplateError{path, "expected an object with at least a \"name\""};
  if (auto error = ReadRequiredName(json, out, path)) return error;
  if (auto error = ReadKey(json, "active", out.active, path)) return error;
  if (auto error = ReadKey(json, "layer", out.layer, path)) return error;
  if (auto error = ReadKey(json, "tag", out.tag, path)) return error;
  if (auto error = ReadId(json, out, path)) return error;
  if (auto error = ReadPlacement(json, out, path)) return error;
  if (auto error = ReadComponents(json, out, path)) return error;
  return ReadChildren(json, out, path);
}

std::optional<TemplateError> TemplateJson::ReadPlacement(const nlohmann::json& json, TemplateNode& out,
                                                         const std::string& path) {
  if (auto error = ReadKey(json, "position", out.position, path)) return error;
  if (auto error = ReadKey(json, "rotation", out.rotation, path)) return error;
  return ReadKey(json, "scale", out.scale, path);
}

std::optional<TemplateError> TemplateJson::ReadComponents(const nlohmann::json& json, TemplateNode& out,
                                                          const std::string& path) {
  auto it = json.find("components");
  if (it == json.end()) return std::nullopt;
  if (!it->is_array()) return TemplateError{JoinPath(path, "components"), "expected an array"};
  const nlohmann::json& list = *it;
  // Sized once up front, so that each element is filled in place. A new spec starts with an empty
  // object as its Fields(), which a component without "fields" keeps.
  out.components.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (auto error = ReadComponent(list[i], out.components[i], IndexPath(path, "components", i))) return error;
  }
  return std::nullopt;
}

std::optional<TemplateError> TemplateJson::ReadComponent(const nlohmann::json& json, ComponentSpec& out,
                                                         const std::string& path) {
  if (!json.is_object()) return TemplateError{path, "expected an object with a \"type\""};
  auto type = json.find("type");
  if (type == json.end()) return TemplateError{JoinPath(path, "type"), "missing: every component needs a type"};
  // Tested before get, which throws on any other kind of value; a wrong shape has to come back as
  // a TemplateError.
  if (!type->is_string()) return TemplateError{JoinPath(path, "type"), "expected a string"};
  out.type = type->get<std::string>();
  auto fields = json.find("fields");
  if (fields == json.end()) return std::nullopt;
  // TemplateInstantiator walks the fields as name and value, so an array or a scalar is refused
  // here.
  if (!fields->is_object()) return TemplateError{JoinPath(path, "fields"), "expected an object of field values"};
  out.Fields() = *fields;
  return std::nullopt;
}

std::optional<TemplateError> TemplateJson::ReadChildren(const nlohmann::json& json, TemplateNode& out,
                                                        const std::string& path) {
  auto it = json.find("children");
  if (it == json.end()) return std::nullopt;
  if (!it->is_array()) return TemplateError{JoinPath(path, "children"), "expected an array"};
  const nlohmann::json& list = *it;
  out.children.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Recurses once per level of children, and the path grows with it: the second child of the
    // first child is read at "children[0].children[1]".
    if (auto error = Read(list[i], out.children[i], IndexPath(path, "children", i))) return error;
  }
  return std::nullopt;
}

nlohmann::json TemplateJson::Write(const TemplateNode& node) {
  nlohmann::json json = nlohmann::json::object();
  json["name"] = node.name;
  json["active"] = node.active;
  json["layer"] = node.layer;
  if (!node.tag.empty()) json["tag"] = node.tag;
  // Leaving out an empty id is required, since ReadId refuses one and the written JSON would not
  // read back.
  if (!node.id.empty()) json["id"] = node.id;
  json["position"] = FieldCodec<Vector3>::Write(node.position, nullptr);
  json["rotation"] = FieldCodec<Vector3>::Write(node.rotation.EulerAngles(), nullptr);
  json["scale"] = FieldCodec<Vector3>::Write(node.scale, nullptr);
  if (!node.components.empty()) {
    // The chained assignment binds the reference to the array stored in `json`, so the pushes
    // below land in the result.
    nlohmann::json& components = json["components"] = nlohmann::json::array();
    for (const ComponentSpec& spec : node.components) {
      // Each inner pair begins with a string, so the library builds an object here and not an
      // array of arrays.
      components.push_back({{"type", spec.type}, {"fields", spec.Fields()}});
    }
  }
  if (!node.children.empty()) {
    nlohmann::json& children = json["children"] = nlohmann::json::array();
    for (const TemplateNode& child : node.children) children.push_back(Write(child));
  }
  return json;
}

} // namespace Corvel
