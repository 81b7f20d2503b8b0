#pragma once
// The part of the scene's drag-and-drop manager that blocks and spots talk
// to: the list of drop spots. A scene without an editor has no manager, and
// the spots then register nowhere.
namespace Corvel {
class World;
}
class I_Pyx_Spot;

class I_Pyx_DragDropManager {
public:
  I_Pyx_DragDropManager() { ++_liveManagers; }
  I_Pyx_DragDropManager(const I_Pyx_DragDropManager&) = delete;
  I_Pyx_DragDropManager& operator=(const I_Pyx_DragDropManager&) = delete;
  virtual ~I_Pyx_DragDropManager() { --_liveManagers; }

  // Adds a spot that is not null and not listed yet.
  virtual void AddToSpotsList(I_Pyx_Spot* spot) = 0;
  virtual void RemoveFromSpotsList(I_Pyx_Spot* spot) = 0;

  // The manager of `world`'s scene, or null. Every block and spot asks when
  // it is created; without any manager alive (the headless runner, most
  // tests) the scene is not searched at all, so building a big program
  // does not cost a search of the scene per block.
  static I_Pyx_DragDropManager* Find(const Corvel::World& world);

private:
  static inline int _liveManagers = 0;
};
