#include "blocks/editor/I_Pyx_DragDropManager.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

I_Pyx_DragDropManager::I_Pyx_DragDropManager() { _liveManagers.push_back(this); }

I_Pyx_DragDropManager::~I_Pyx_DragDropManager() { std::erase(_liveManagers, this); }

// One manager in the world, active: that is the answer. Anything else (two
// editors, one switched off) is rare, and the scene's order decides it.
I_Pyx_DragDropManager* I_Pyx_DragDropManager::Find(const Corvel::World& world) {
  I_Pyx_DragDropManager* only = nullptr;
  const Corvel::SceneObject* onlyObject = nullptr;
  int inWorld = 0;
  for (I_Pyx_DragDropManager* manager : _liveManagers) {
    auto* component = dynamic_cast<const Corvel::Component*>(manager);
    if (!component || component->IsTornDown() || !component->Owner()) continue;
    if (&component->Owner()->GetWorld() != &world) continue;
    only = manager;
    onlyObject = component->Owner();
    ++inWorld;
  }
  if (inWorld == 0) return nullptr;
  if (inWorld == 1 && !onlyObject->IsTornDown() && onlyObject->ActiveInHierarchy()) return only;
  return world.FindObjectOfType<I_Pyx_DragDropManager>();
}
