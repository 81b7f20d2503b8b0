#include "engine/physics/ColliderRegistry.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace Corvel {

namespace {

// Never freed: a world kept in a static (World::Current's fallback) may be
// torn down after every other static, and its colliders still leave here.
std::unordered_map<const World*, std::vector<Collider*>>& Lists() {
  static auto* lists = new std::unordered_map<const World*, std::vector<Collider*>>();
  return *lists;
}

} // namespace

void ColliderRegistry::Add(Collider& collider) { Lists()[&collider.Owner()->GetWorld()].push_back(&collider); }

void ColliderRegistry::Remove(Collider& collider) {
  auto it = Lists().find(&collider.Owner()->GetWorld());
  if (it == Lists().end()) return;
  std::erase(it->second, &collider);
  // A world's last collider takes its entry along, so a later world that
  // happens to get the same address starts clean.
  if (it->second.empty()) Lists().erase(it);
}

const std::vector<Collider*>& ColliderRegistry::Of(const World& world) {
  static const std::vector<Collider*> kNone;
  auto it = Lists().find(&world);
  return it == Lists().end() ? kNone : it->second;
}

} // namespace Corvel
