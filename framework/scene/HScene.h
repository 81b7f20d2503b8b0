#pragma once
// A scene in the game's sense (the lobby, the main game): a subtree of scene
// objects under the scene manager, headed by a behaviour derived from HScene.
// Enabling a scene makes it the current one. A scene may keep named group
// objects, empty children that hold its run-time objects in sorted groups.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class SceneObject;
}

namespace Halvorn {

class HScene : public Corvel::Behaviour {
public:
  // The active scene, or null. Set by every scene's enabled hook and by the
  // scene manager; disabling does not clear it. A destroyed scene reads null.
  static HScene* Current() { return s_current.Get(); }
  static void SetCurrent(HScene* scene) { s_current = scene; }

  // The scene's name is its scene object's.
  const std::string& Name() const;
  void SetName(std::string name);

  // Overrides set Current themselves (or call this) and then show their window.
  void OnEnable() override;
  void OnDisable() override {}

  // A new empty child named `groupName`. An earlier group of that name leaves
  // the map but stays in the scene.
  Corvel::SceneObject* AddGroupGameObject(std::string_view groupName);
  Corvel::SceneObject* GetGroupGameObject(std::string_view groupName) const;
  // Parents `go` under the group, keeping its world placement. The group must
  // have been added; a missing one is logged and nothing moves.
  void AttachToGroup(std::string_view groupName, Corvel::SceneObject* go);
  // Destroys every group object (at the end of the frame) and forgets them.
  void ClearGroups();

private:
  static inline Corvel::Ref<HScene> s_current;
  std::map<std::string, Corvel::Ref<Corvel::SceneObject>, std::less<>> _groupGameObjects;
};

} // namespace Halvorn
