#pragma once
// A place in the main engine scene where a subtree authored as a template
// of its own is built when the slot wakes up: the lobby, the main game, the
// sign-in panel. A game scene's template holds one HScene; the slot hands
// it to the scene manager (which gathered its scenes before the slots woke),
// keeps it hidden until the manager shows it, and fills the root's
// reference of that name. When the template is missing, the slot logs it
// and, for a scene, builds an empty scene of that name in its place, so the
// game still starts and a change to it still succeeds.
#include <string>

#include "engine/core/Behaviour.h"

namespace Corvel {
class SceneObject;
}

namespace Halvorn::Zarvo {

class ZvSceneSlot : public Corvel::Behaviour {
public:
  std::string TemplatePath;
  // The scene this slot holds ("ZvScene_Lobby"); empty for a plain subtree.
  std::string SceneName;

protected:
  void Awake() override;

private:
  Corvel::SceneObject* BuildAsleep();
  Corvel::SceneObject* BuildPlaceholder();
  void RegisterScene(Corvel::SceneObject* built);
};

} // namespace Halvorn::Zarvo
