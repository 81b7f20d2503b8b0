#pragma once
// Shows a model (Model.h) on its object: when the object first becomes
// active it builds the model's parts under one child named "Model", and
// animation then moves the parts found with FindPart. A copy of an object
// that already holds its built parts keeps them instead of building twice.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Model.h"

namespace Corvel {

class ModelRenderer : public Behaviour {
public:
  static constexpr const char* kBuiltObjectName = "Model";

  std::shared_ptr<const Model> GetModel() const { return _model; }
  // Rebuilds the parts at once when the object is already awake.
  void SetModel(std::shared_ptr<const Model> model);

  // The object holding the built parts; null before they are built.
  SceneObject* BuiltObject() const { return _built.Get(); }
  // A built part's object by its name; null when there is none.
  SceneObject* FindPart(std::string_view name) const;

  // ----- registration: the model by resource path ("Models/Dinosaur")
  std::string ModelPath() const { return _modelPath; }
  void SetModelPath(std::string path);

  void Awake() override;

private:
  void Rebuild();

  std::shared_ptr<const Model> _model;
  std::string _modelPath;
  Ref<SceneObject> _built;
};

} // namespace Corvel
