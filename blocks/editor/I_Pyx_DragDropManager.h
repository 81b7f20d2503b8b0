#pragma once
// The part of the scene's drag-and-drop manager that blocks and spots talk
// to: the list of drop spots. A scene without an editor has no manager, and
// the spots then register nowhere.
#include <vector>

namespace Corvel {
class World;
}
class I_Pyx_Spot;

class I_Pyx_DragDropManager {
public:
  I_Pyx_DragDropManager();
  I_Pyx_DragDropManager(const I_Pyx_DragDropManager&) = delete;
  I_Pyx_DragDropManager& operator=(const I_Pyx_DragDropManager&) = delete;
  virtual ~I_Pyx_DragDropManager();

  // Adds a spot that is not null and not listed yet.
  virtual void AddToSpotsList(I_Pyx_Spot* spot) = 0;
  virtual void RemoveFromSpotsList(I_Pyx_Spot* spot) = 0;

  // The manager of `world`'s scene, or null: the first one in the scene's
  // order whose object is active. Every block and spot asks when it is
  // created, so the answer comes from the managers alive, not from a search
  // of the scene; a program of thousands of blocks loads in linear time.
  static I_Pyx_DragDropManager* Find(const Corvel::World& world);

private:
  static inline std::vector<I_Pyx_DragDropManager*> _liveManagers;
};
