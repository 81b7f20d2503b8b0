/*
 * Ties a scene to its scene object, which supplies the name and parents the groups. A group must
 * be added before anything can be attached to it, and clearing forgets them all.
 */
#include "framework/scene/HScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/schedule/HLogger.h"

namespace Halvorn {

const std::string& HScene::Name() const { return Owner()->Name(); }

void HScene::SetName(std::string name) { Owner()->SetName(std::move(name)); }

void HScene::OnEnable() { SetCurrent(this); }

Corvel::SceneObject* HScene::AddGroupGameObject(std::string_view groupName) {
  Corvel::SceneObject* group = Corvel::SceneObject::Create(std::string(groupName), Owner());
  // Reusing a name replaces the entry, so ClearGroups no longer reaches the earlier group.
  _groupGameObjects.insert_or_assign(std::string(groupName), Corvel::Ref<Corvel::SceneObject>(group));
  return group;
}

Corvel::SceneObject* HScene::GetGroupGameObject(std::string_view groupName) const {
  auto it = _groupGameObjects.find(groupName);
  return it == _groupGameObjects.end() ? nullptr : it->second.Get();
}

void HScene::AttachToGroup(std::string_view groupName, Corvel::SceneObject* go) {
  Corvel::SceneObject* group = GetGroupGameObject(groupName);
  if (!group || !go) {
    HLogger::WriteError("HScene.AttachToGroup error: no group named {0} in {1}.", groupName, Name());
    return;
  }
  go->SetParent(group, Corvel::KeepWorld::Yes);
}

void HScene::ClearGroups() {
  for (auto& [name, group] : _groupGameObjects) {
    if (group) Owner()->GetWorld().Destroy(group.Get());
  }
  // Destruction waits for the end of the frame, but lookups by name return null from here on.
  _groupGameObjects.clear();
}

} // namespace Halvorn
