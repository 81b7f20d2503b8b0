/*
 * Describes the render components to the type registry, so that their settings can be reached by
 * name. Each registration gives a type's name, its base and its properties, and each property
 * pairs a getter with a setter. Values written through a property thus pass through the same
 * setters that game code calls.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Skybox.h"

namespace Corvel {

// Models and skies are named by resource path in the same templates that
// hold these components, so their importers come with the types.
void RegisterRenderTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  // clearFlags goes through the accessors that deal in names, not through the enumeration itself.
  registry.Register<Camera>("Camera")
      .Base<Behaviour>()
      .Property("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
      .Property("nearClipPlane", &Camera::NearClipPlane, &Camera::SetNearClipPlane)
      .Property("farClipPlane", &Camera::FarClipPlane, &Camera::SetFarClipPlane)
      .Property("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
      .Property("orthographicSize", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
      .Property("depth", &Camera::Depth, &Camera::SetDepth)
      .Property("cullingMask", &Camera::CullingMask, &Camera::SetCullingMask)
      .Property("clearFlags", &Camera::ClearFlagsName, &Camera::SetClearFlagsName)
      .Property("backgroundColor", &Camera::BackgroundColor, &Camera::SetBackgroundColor);
  // Holds what drawn components share; MeshRenderer below names it as its base. "color" reads and
  // writes the colour inside the material, which is not a property itself.
  registry.Register<Renderer>("Renderer")
      .Base<Behaviour>()
      .Property("color", &Renderer::GetColor, &Renderer::SetColor)
      .Property("castShadows", &Renderer::CastShadows, &Renderer::SetCastShadows)
      .Property("receiveShadows", &Renderer::ReceiveShadows, &Renderer::SetReceiveShadows);
  // The mesh travels as text such as "Box"; SetMeshName keeps the current mesh when the name is
  // unknown.
  registry.Register<MeshRenderer>("MeshRenderer")
      .Base<Renderer>()
      .Property("mesh", &MeshRenderer::MeshName, &MeshRenderer::SetMeshName);
  // The property is the resource path, not the loaded model.
  registry.Register<ModelRenderer>("ModelRenderer")
      .Base<Behaviour>()
      .Property("model", &ModelRenderer::ModelPath, &ModelRenderer::SetModelPath);
  registry.Register<Skybox>("Skybox")
      .Base<Behaviour>()
      .Property("material", &Skybox::MaterialPath, &Skybox::SetMaterialPath);
  // Direction is no property: it follows from the object's rotation and has no setter.
  registry.Register<Light>("Light")
      .Base<Behaviour>()
      .Property("color", &Light::GetColor, &Light::SetColor)
      .Property("intensity", &Light::Intensity, &Light::SetIntensity)
      .Property("ambientColor", &Light::AmbientColor, &Light::SetAmbientColor)
      .Property("shadowStrength", &Light::ShadowStrength, &Light::SetShadowStrength);
}

} // namespace Corvel
