/*
 * Builds a scene by instantiating its template, lifting the holder's children to the top of the
 * world and destroying the emptied holder.
 */
#include "engine/resources/EngineScene.h"

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Corvel::EngineScene {

bool Build(std::string_view path) {
  SceneObject* holder = Resources::InstantiateTemplate(path);
  if (!holder) {
    Log::Error("EngineScene.Build: no scene at '{0}'", path);
    return false;
  }
  // A snapshot: moving a child out changes the holder's list.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& child : holder->Children()) roots.emplace_back(child.get());
  for (const Ref<SceneObject>& root : roots) {
    // Checked for each root in turn, since waking an earlier one may run code that destroys it.
    if (SceneObject* object = root.Get()) object->SetParent(nullptr, KeepWorld::Yes);
  }
  // Must follow the moves: until then the roots are still its children.
  World::Current().DestroyImmediate(holder);
  return true;
}

void Load(std::string path) {
  // The lambda owns the path because it runs after Load has returned.
  World::Current().ReplaceScene([path = std::move(path)] { Build(path); });
}

} // namespace Corvel::EngineScene
