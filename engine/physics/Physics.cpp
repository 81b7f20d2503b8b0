#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace Corvel::Physics {

namespace {

// Walks the colliders a query may find, in hierarchy order.
template <class F>
void ForEachCounting(const World& world, LayerMask mask, QueryTriggers triggers, F&& visit) {
  for (Collider* collider : world.FindObjectsOfType<Collider>()) {
    if (!collider->IsActiveAndEnabled()) continue;
    if (!mask.Contains(collider->Owner()->Layer())) continue;
    if (collider->IsTrigger() && triggers == QueryTriggers::Ignore) continue;
    visit(*collider);
  }
}

} // namespace

std::vector<Collider*> OverlapSphere(const World& world, Vector3 centre, float radius, LayerMask mask,
                                     QueryTriggers triggers) {
  std::vector<Collider*> out;
  ForEachCounting(world, mask, triggers, [&](Collider& collider) {
    if (collider.OverlapsSphere(centre, radius)) out.push_back(&collider);
  });
  return out;
}

std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance, LayerMask mask,
                                  QueryTriggers triggers) {
  std::optional<RaycastHit> best;
  ForEachCounting(world, mask, triggers, [&](Collider& collider) {
    const std::optional<float> distance = collider.RaycastDistance(ray);
    if (!distance || *distance > maxDistance) return;
    if (best && *distance >= best->distance) return;
    best = RaycastHit{&collider, ray.GetPoint(*distance), *distance};
  });
  return best;
}

} // namespace Corvel::Physics
