#include "app/zarvo/DemoScene.h"

#include <memory>

#include "app/zarvo/DemoBoard.h"
#include "app/zarvo/DemoDinosaur.h"
#include "app/zarvo/DemoOrbit.h"
#include "engine/animation/AnimationController.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Skybox.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

Camera* BuildCamera() {
  Camera* camera = DemoScene::MakeSkyCamera();
  auto* orbit = camera->Owner()->AddComponent<DemoOrbit>();
  orbit->Place(0);
  return camera;
}

// A meadow under the board, so it stands on something and shadows fall.
void BuildGround() {
  SceneObject* ground = SceneObject::Create("Ground");
  ground->GetTransform()->SetPosition({4, -0.4f, 4});
  ground->GetTransform()->SetLocalScale({60, 1, 60});
  auto* renderer = ground->AddComponent<MeshRenderer>(PrimitiveMesh::Plane, *Color::FromHex("#EDE3CC"));
  // The board's shadow would only show as a thin strip at its edge; the
  // meadow is wide, and taking no shadows makes it cheap to draw.
  renderer->SetCastShadows(false);
  renderer->SetReceiveShadows(false);
}

SceneObject* BuildDinosaur() {
  SceneObject* dino = SceneObject::Create("Dinosaur");
  Vector3 start = DemoBoard::TileTop(0, 0);
  dino->GetTransform()->SetPosition(start);
  // Facing along the path, which leaves the start tile towards +x.
  dino->GetTransform()->SetEulerAngles({0, 90, 0});
  dino->AddComponent<ModelRenderer>()->SetModelPath(DemoDinosaur::kModelPath);
  dino->AddComponent<AnimationController>()->SetControllerPath(DemoDinosaur::kModelPath);
  dino->AddComponent<DemoDinosaur>();
  return dino;
}

} // namespace

Camera* DemoScene::MakeSkyCamera() {
  SceneObject* object = SceneObject::Create("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(50);
  camera->SetClearFlags(CameraClearFlags::Skybox);
  object->AddComponent<Skybox>()->SetMaterial(
      std::make_shared<SkyMaterial>(*Color::FromHex("#63AEF5"), *Color::FromHex("#E3F2FD"), *Color::FromHex("#C5E1C8")));
  return camera;
}

Light* DemoScene::MakeSun() {
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles({48, 35, 0});
  auto* light = sun->AddComponent<Light>();
  light->SetColor(*Color::FromHex("#FFF6E5"));
  light->SetIntensity(0.62f);
  light->SetAmbientColor(*Color::FromHex("#6B7385"));
  light->SetShadowStrength(0.6f);
  return light;
}

DemoScene DemoScene::Build() {
  DemoScene scene;
  scene.camera = BuildCamera();
  MakeSun();
  BuildGround();
  DemoBoard::Build();
  scene.controls = DemoCanvas::Build(BuildDinosaur());
  return scene;
}

} // namespace ZarvoDemo
