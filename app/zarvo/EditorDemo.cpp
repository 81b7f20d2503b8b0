/*
 * Sets up the block editor and the small stage its program acts on. The target comes before the
 * editor, which is built around it, and the default block before the script, whose gestures look
 * for drop places inside it. The script lives on its own scene object, apart from the returned
 * struct.
 */
#include "app/zarvo/EditorDemo.h"

#include "app/zarvo/DemoScene.h"
#include "app/zarvo/EditorDemoScript.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "framework/sound/HSoundManager.h"

using namespace Corvel;

namespace ZarvoDemo {

namespace {

// Looking past the box, so that it stands in the strip right of the canvas.
Camera* BuildCamera() {
  // Position and look-at point share x -4, so the view runs along +z and the box at x 0 stands
  // four units to its right.
  Camera* camera = DemoScene::MakeSkyCamera();
  camera->GetTransform()->SetPosition({-4, 3, -7});
  camera->GetTransform()->LookAt({-4, 0.5f, 0});
  return camera;
}

void BuildStage() {
  DemoScene::MakeSun();
  SceneObject* ground = SceneObject::Create("Ground");
  ground->GetTransform()->SetLocalScale({40, 1, 40});
  ground->AddComponent<MeshRenderer>(PrimitiveMesh::Plane, *Color::FromHex("#C5E1A5"))->SetReceiveShadows(false);
}

SceneObject* BuildTarget() {
  SceneObject* box = SceneObject::Create("Target");
  box->GetTransform()->SetPosition({0, 0.5f, 0});
  box->AddComponent<MeshRenderer>(PrimitiveMesh::Box, *Color::FromHex("#FF8C1A"));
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
  // Offsets follow the editor's scale, and y grows upwards: at scale 0.5 the block goes 30 right
  // of the canvas position and 30 below it.
  float scale = demo.editor.Scale();
  demo.defaultBlock = demo.editor.Place(kDefaultBlock, {env.x + 60 * scale, env.y - 60 * scale});
  if (sampleProgram) {
    auto* script = SceneObject::Create("SampleProgram")->AddComponent<EditorDemoScript>();
    script->gestures = EditorDemoScript::SampleProgram(demo.editor, demo.defaultBlock.Get());
  }
  return demo;
}

} // namespace ZarvoDemo
