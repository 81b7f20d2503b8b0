#pragma once
// The colliders physics queries see, world by world: exactly those whose
// OnEnable has run (enabled, on an object active in the hierarchy), kept as
// they enable and disable, so a query never walks the rest of the scene (the
// block editor's UI alone is thousands of objects).
#include <vector>

namespace Corvel {

class Collider;
class World;

class ColliderRegistry {
public:
  static void Add(Collider& collider);
  static void Remove(Collider& collider);
  // In the order they were enabled; empty for a world without colliders.
  static const std::vector<Collider*>& Of(const World& world);
};

} // namespace Corvel
