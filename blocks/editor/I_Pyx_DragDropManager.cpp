/*
 * Looks up a world's manager; the live count covers all worlds, so a non-zero count still needs
 * the search.
 */
#include "blocks/editor/I_Pyx_DragDropManager.h"

#include "engine/core/World.h"

I_Pyx_DragDropManager* I_Pyx_DragDropManager::Find(const Corvel::World& world) {
  if (_liveManagers == 0) return nullptr;
  return world.FindObjectOfType<I_Pyx_DragDropManager>();
}
