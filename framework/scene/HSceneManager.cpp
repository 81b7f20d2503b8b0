#include "framework/scene/HSceneManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn {

void HSceneManager::Awake() {
  s_instance = this;
  collect_scenes();
}

void HSceneManager::Start() {
  if (HScene* start = _startScene.Get()) Corvel::Forget(ChangeScene(start), "HSceneManager.ChangeScene");
}

// Every scene below the manager, inactive ones included, in hierarchy order;
// then all but the start scene are hidden. The start scene stays as authored.
void HSceneManager::collect_scenes() {
  for (HScene* scene : Owner()->GetComponentsInChildren<HScene>(Corvel::IncludeInactive::Yes)) AddScene(scene);
  for (auto& [name, scene] : _scenes) {
    if (scene && scene != _startScene) scene->Owner()->SetActive(false);
  }
}

void HSceneManager::AddScene(HScene* scene) {
  if (!scene) return;
  const std::string& name = scene->Name();
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& entry) { return entry.first == name; });
  if (it != _scenes.end()) it->second = scene;
  else _scenes.emplace_back(name, scene);
}

void HSceneManager::RemoveScene(HScene* scene) {
  if (!scene) return;
  const std::string& name = scene->Name();
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& entry) { return entry.first == name; });
  if (it != _scenes.end()) _scenes.erase(it);
  scene->Owner()->GetWorld().Destroy(scene->Owner());
}

HScene* HSceneManager::FindScene(std::string_view key) const {
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& entry) { return entry.first == key; });
  return it == _scenes.end() ? nullptr : it->second.Get();
}

HScene* HSceneManager::GetFirstScene() const { return _scenes.empty() ? nullptr : _scenes.front().second.Get(); }

Corvel::Task<bool> HSceneManager::ChangeScene(HScene* scene, std::function<void()> fun_changed,
                                              std::function<void(float)> /*fun_progress*/, bool /*use_fade*/) {
  return Corvel::Task<bool>::FromResult(Change(scene, fun_changed));
}

Corvel::Task<bool> HSceneManager::ChangeScene(std::string_view scene_name, std::function<void()> fun_changed,
                                              std::function<void(float)> /*fun_progress*/, bool /*use_fade*/) {
  return ChangeScene(FindScene(scene_name), std::move(fun_changed));
}

// The old scene's disabled hooks run before the new scene's enabled hooks:
// the lobby hides its window before the main game opens its level.
bool HSceneManager::Change(HScene* scene, const std::function<void()>& fun_changed) {
  if (!scene) {
    HLogger::WriteError("NULL scene");
    return false;
  }
  HScene* current = HScene::Current();
  if (scene == current) {
    scene->Owner()->SetActive(true);
    return false;
  }
  if (current) current->Owner()->SetActive(false);
  HScene::SetCurrent(scene);
  scene->Owner()->SetActive(true);
  if (fun_changed) fun_changed();
  return true;
}

} // namespace Halvorn
