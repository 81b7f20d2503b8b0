/*
 * Keeps one built copy of a model under the owner. Until the component has awoken, setting a model
 * only stores it; Awake then adopts or builds the parts, and later changes replace them at once.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace Corvel {

void ModelRenderer::SetModel(std::shared_ptr<const Model> model) {
  _model = std::move(model);
  _modelPath = _model ? _model->ResourcePath() : std::string();
  if (HasAwoken()) Rebuild();
}

void ModelRenderer::SetModelPath(std::string path) {
  std::shared_ptr<const Model> model = path.empty() ? nullptr : Resources::Load<Model>(path);
  SetModel(std::move(model));
  // Must follow SetModel, which overwrites the path and empties it when no model was loaded.
  _modelPath = std::move(path);
}

SceneObject* ModelRenderer::FindPart(std::string_view name) const {
  SceneObject* built = _built.Get();
  return built ? built->FindInDescendants(name) : nullptr;
}

void ModelRenderer::Awake() {
  if (SceneObject* copied = Owner()->FindChild(kBuiltObjectName)) {
    _built = copied;
    return;
  }
  Rebuild();
}

void ModelRenderer::Rebuild() {
  if (SceneObject* old = _built.Get()) old->GetWorld().DestroyImmediate(old);
  _built.Reset();
  if (!_model) return;
  SceneObject* built = _model->Instantiate(Owner());
  // Instantiate names the root after the model, but Awake looks for this fixed name in a copied
  // object.
  built->SetName(kBuiltObjectName);
  _built = built;
}

} // namespace Corvel
