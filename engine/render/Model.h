#pragma once
// A model: a tree of named parts, each a primitive mesh (or an empty pivot)
// with its local placement and colour, as the ".model.json" importer reads
// it from the resource store. Building it makes one scene object per part,
// named after it, so animation finds and moves parts by name ("Head",
// "TailTip"). Part names are unique within a model.
//
//   {"parts": [
//     {"name": "Body", "mesh": "Box", "position": [0, 0.5, 0], "scale": [1, 0.6, 1.6], "color": "#6CC24A",
//      "children": [{"name": "Head", "mesh": "Sphere", "position": [0, 0.6, 0.7]}]}
//   ]}
//
// Every key but "name" may be left out: no mesh makes a pivot, placement
// defaults to none, colour to white, "castShadows" to true.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"

namespace Corvel {

struct ModelPart {
  std::string name{};
  std::optional<PrimitiveMesh> mesh{};
  Vector3 position = Vector3::Zero();
  Quaternion rotation = Quaternion::Identity();
  Vector3 scale = Vector3::One();
  Color color = Color::White();
  bool castShadows = true;
  std::vector<ModelPart> children{};
};

class Model final : public Resource {
public:
  static constexpr const char* kExtension = ".model.json";

  Model(std::string name, std::vector<ModelPart> parts);

  // The file's name without its extension ("Dinosaur").
  const std::string& Name() const { return _name; }
  const std::vector<ModelPart>& Parts() const { return _parts; }
  // Any part of the tree by name; null when there is none.
  const ModelPart* FindPart(std::string_view name) const;
  std::size_t PartCount() const;

  // One object named after the model under `parent` (a root when null),
  // holding one object per part with its placement and a MeshRenderer.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;

  // Null, after one error naming `sourceName` and the JSON path of the
  // problem, when the content is bad.
  static std::shared_ptr<Model> Parse(const nlohmann::json& json, std::string name, const std::string& sourceName);
  static std::shared_ptr<Resource> Import(const ImportSource& source);

private:
  std::string _name;
  std::vector<ModelPart> _parts;
};

} // namespace Corvel
