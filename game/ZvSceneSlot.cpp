#include "game/ZvSceneSlot.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "game/ZvRoot.h"

namespace Halvorn::Zarvo {

void ZvSceneSlot::Awake() {
  Corvel::SceneObject* built = nullptr;
  if (!TemplatePath.empty()) {
    built = SceneName.empty() ? Corvel::Resources::InstantiateTemplate(TemplatePath, Owner()) : BuildAsleep();
  }
  if (!built) {
    Corvel::Log::Error("ZvSceneSlot: no template at '{0}'{1}", TemplatePath,
                       SceneName.empty() ? "" : "; an empty " + SceneName + " stands in");
    if (SceneName.empty()) return;
    built = BuildPlaceholder();
  }
  if (!SceneName.empty()) RegisterScene(built);
}

// A scene wakes when the scene manager shows it, not when it is built: the
// template is built under an inactive holder and moved in switched off, so
// a template authored active (as the scenes are, for the tests that build
// them alone) does not open a level in the background.
Corvel::SceneObject* ZvSceneSlot::BuildAsleep() {
  Corvel::SceneObject* holder = Corvel::SceneObject::Create("Asleep", Owner());
  holder->SetActive(false);
  Corvel::SceneObject* built = Corvel::Resources::InstantiateTemplate(TemplatePath, holder);
  if (built) {
    built->SetActive(false);
    built->SetParent(Owner(), Corvel::KeepWorld::No);
  }
  Corvel::Destroy(holder);  // at the end of the frame: the scene around us is still being built
  return built;
}

// Made inactive before the scene component is added, so nothing of it runs
// until the scene manager shows it.
Corvel::SceneObject* ZvSceneSlot::BuildPlaceholder() {
  Corvel::SceneObject* object = Corvel::SceneObject::Create(SceneName, Owner());
  object->SetActive(false);
  object->AddComponent<HScene>();
  return object;
}

void ZvSceneSlot::RegisterScene(Corvel::SceneObject* built) {
  HScene* scene = built->GetComponentInChildren<HScene>(Corvel::IncludeInactive::Yes);
  if (!scene) {
    Corvel::Log::Error("ZvSceneSlot: '{0}' holds no scene", TemplatePath);
    return;
  }
  if (scene->Name() != SceneName) {
    Corvel::Log::Warning("ZvSceneSlot: '{0}' holds the scene '{1}', not '{2}'", TemplatePath, scene->Name(), SceneName);
  }
  if (HScene::Current() != scene) scene->Owner()->SetActive(false);
  if (HSceneManager* manager = HSceneManager::Instance()) manager->AddScene(scene);
  if (ZvRoot* root = ZvRoot::Instance()) {
    if (SceneName == "ZvScene_Lobby") root->Manager.Scene_Lobby = scene;
    if (SceneName == "ZvScene_MainGame") root->Manager.Scene_MainGame = scene;
  }
}

} // namespace Halvorn::Zarvo
