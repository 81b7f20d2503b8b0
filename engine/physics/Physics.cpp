/*
 * Both queries run the same filtered walk over the world's registered colliders and hand each one
 * that passes to a lambda, which does the shape test. The registry keeps the order of enabling, so
 * hierarchy order is worked out from keys afterwards: to sort the overlaps, or to settle equal ray
 * distances.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"

namespace Corvel::Physics {

namespace {

// Walks the colliders a query may find.
template <class F>
void ForEachCounting(const World& world, LayerMask mask, QueryTriggers triggers, F&& visit) {
  // This walks the registry's own list, so visit must not enable or disable colliders: that would
  // change the vector under the loop.
  for (Collider* collider : ColliderRegistry::Of(world)) {
    if (!collider->IsActiveAndEnabled()) continue;
    if (!mask.Contains(collider->Owner()->Layer())) continue;
    if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) continue;
    visit(*collider);
  }
}

// Where a collider stands in hierarchy order: the sibling index of each
// object from the root down, then the collider's place among its object's
// components. Only hits pay for it.
std::vector<int> HierarchyKey(const Collider& collider) {
  std::vector<int> key;
  // The climb from object to root gives the indices leaf first, hence the reversal below.
  for (const SceneObject* o = collider.Owner(); o; o = o->Parent()) key.push_back(o->GetSiblingIndex());
  std::reverse(key.begin(), key.end());
  const auto& components = collider.Owner()->Components();
  const auto at =
      std::find_if(components.begin(), components.end(), [&](const auto& c) { return c.get() == &collider; });
  // The second component on child 2 of root 0 gets the key {0, 2, 1}.
  key.push_back(static_cast<int>(at - components.begin()));
  return key;
}

bool ComesFirst(const Collider& a, const Collider& b) { return HierarchyKey(a) < HierarchyKey(b); }

} // namespace

std::vector<Collider*> OverlapSphere(const World& world, Vector3 centre, float radius, LayerMask mask,
                                     QueryTriggers triggers) {
  std::vector<Collider*> out;
  ForEachCounting(world, mask, triggers, [&](Collider& collider) {
    if (collider.OverlapsSphere(centre, radius)) out.push_back(&collider);
  });
  if (out.size() > 1) std::sort(out.begin(), out.end(), [](Collider* a, Collider* b) { return ComesFirst(*a, *b); });
  return out;
}

std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers) {
  std::optional<RaycastHit> best;
  ForEachCounting(world, mask, triggers, [&](Collider& collider) {
    const std::optional<float> distance = collider.RaycastDistance(ray);
    if (!distance || *distance > maxDistance) return;
    if (best && *distance > best->distance) return;
    // At equal distance a later find replaces the best only when it stands earlier in the
    // hierarchy, so the order of enabling does not decide the result.
    if (best && *distance == best->distance && !ComesFirst(collider, *best->collider)) return;
    best = RaycastHit{&collider, ray.GetPoint(*distance), *distance};
  });
  return best;
}

} // namespace Corvel::Physics
