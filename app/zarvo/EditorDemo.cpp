#include "app/zarvo/EditorDemo.h"

#include "app/zarvo/EditorDemoScript.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkyMaterial.h"
#include "engine/render/Skybox.h"
#include "framework/sound/HSoundManager.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

Color Hex(const char* hex) { return *Color::FromHex(hex); }

// Looking past the box, so that it stands in the strip right of the canvas.
Camera* BuildCamera() {
  SceneObject* object = SceneObject::Create("Main Camera");
  object->SetTag(Camera::kMainCameraTag);
  auto* camera = object->AddComponent<Camera>();
  camera->SetFieldOfView(50);
  camera->SetClearFlags(CameraClearFlags::Skybox);
  object->AddComponent<Skybox>()->SetMaterial(
      std::make_shared<SkyMaterial>(Hex("#63AEF5"), Hex("#E3F2FD"), Hex("#C5E1C8")));
  object->GetTransform()->SetPosition({-4, 3, -7});
  object->GetTransform()->LookAt({-4, 0.5f, 0});
  return camera;
}

void BuildStage() {
  SceneObject* sun = SceneObject::Create("Sun");
  sun->GetTransform()->SetEulerAngles({48, 35, 0});
  auto* light = sun->AddComponent<Light>();
  light->SetColor(Hex("#FFF6E5"));
  light->SetIntensity(0.62f);
  light->SetAmbientColor(Hex("#6B7385"));
  SceneObject* ground = SceneObject::Create("Ground");
  ground->GetTransform()->SetLocalScale({40, 1, 40});
  ground->AddComponent<MeshRenderer>(PrimitiveMesh::Plane, Hex("#C5E1A5"))->SetReceiveShadows(false);
}

SceneObject* BuildTarget() {
  SceneObject* box = SceneObject::Create("Target");
  box->GetTransform()->SetPosition({0, 0.5f, 0});
  box->AddComponent<MeshRenderer>(PrimitiveMesh::Box, Hex("#FF8C1A"));
  return box;
}

} // namespace

EditorDemo EditorDemo::Build(bool sampleProgram) {
  EditorDemo demo;
  SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>();
  demo.camera = BuildCamera();
  BuildStage();
  demo.target = BuildTarget();
  demo.editor = Pyx_EditorScene::Build(Pyx_EditorScene::DefaultPages(), demo.target.Get());
  // The default block near the canvas's top-left corner.
  Vector3 env = demo.editor.env->Owner()->GetTransform()->Position();
  float scale = demo.editor.Scale();
  demo.defaultBlock = demo.editor.Place(kDefaultBlock, {env.x + 60 * scale, env.y - 60 * scale});
  if (sampleProgram) {
    auto* script = SceneObject::Create("SampleProgram")->AddComponent<EditorDemoScript>();
    script->gestures = EditorDemoScript::SampleProgram(demo.editor, demo.defaultBlock.Get());
  }
  return demo;
}

} // namespace ZarvoDemo
