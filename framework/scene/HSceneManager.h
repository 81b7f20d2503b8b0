#pragma once
// Switches between the game's scenes, sibling subtrees under the manager's
// scene object. When created it registers every HScene below it (inactive
// ones too) by name and leaves only the start scene as authored; a change
// deactivates the current scene's subtree, then activates the new one, all
// before it returns. Main thread only.
//
//   Corvel::Forget(HSceneManager::Instance()->ChangeScene("ZvScene_MainGame"), "ChangeScene");
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Demangle.h"
#include "framework/scene/HScene.h"

namespace Halvorn {

class HSceneManager : public Corvel::Behaviour {
public:
  using SceneTable = std::vector<std::pair<std::string, Corvel::Ref<HScene>>>;

  // The manager of the scene, set when it is created; null before or after.
  static HSceneManager* Instance() { return s_instance.Get(); }

  // Registered scenes by name, in the order they were first registered.
  const SceneTable& Scenes() const { return _scenes; }
  HScene* ActiveScene() const { return HScene::Current(); }
  void SetActiveScene(HScene* scene) { HScene::SetCurrent(scene); }
  HScene* StartScene() const { return _startScene.Get(); }
  // Authored with the layout; read when the manager is created.
  void SetStartScene(HScene* scene) { _startScene = scene; }

  // Under its Name, replacing a scene of the same name.
  void AddScene(HScene* scene);
  // Forgets the scene and destroys its scene object, current or not.
  void RemoveScene(HScene* scene);
  HScene* FindScene(std::string_view key) const;
  HScene* GetFirstScene() const;

  // Complete before they return; the task carries whether the scene changed.
  // `fun_progress` and `use_fade` are accepted and not used: a scene change
  // shows no loading window and no fade.
  Corvel::Task<bool> ChangeScene(HScene* scene, std::function<void()> fun_changed = {},
                                 std::function<void(float)> fun_progress = {}, bool use_fade = false);
  Corvel::Task<bool> ChangeScene(std::string_view scene_name, std::function<void()> fun_changed = {},
                                 std::function<void(float)> fun_progress = {}, bool use_fade = false);
  // The scene named after the short name of T.
  template <class T>
  Corvel::Task<bool> ChangeScene(std::function<void()> fun_changed = {}, std::function<void(float)> fun_progress = {},
                                 bool use_fade = false) {
    return ChangeScene(std::string_view(Corvel::ShortTypeName(typeid(T))), std::move(fun_changed),
                       std::move(fun_progress), use_fade);
  }

  void Awake() override;
  // Before the first frame: shows the start scene when one is set.
  void Start() override;

protected:
  void collect_scenes();

private:
  bool Change(HScene* scene, const std::function<void()>& fun_changed);

  static inline Corvel::Ref<HSceneManager> s_instance;
  SceneTable _scenes;
  Corvel::Ref<HScene> _startScene;
};

} // namespace Halvorn
