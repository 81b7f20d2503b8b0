#pragma once
// Scene queries over the world's colliders: which touch a sphere, and which
// a ray meets first. Only colliders that are enabled on objects active in
// the hierarchy count, filtered by their object's layer. An object marked
// for destruction still counts until it is torn down at the end of the
// frame, as it stays findable everywhere else. Results name colliders for
// the duration of the call that receives them.
//   auto hits = Physics::OverlapSphere(world, feet, capsule->Radius());
//   auto hit = Physics::Raycast(world, camera->ScreenPointToRay(p), 9999.0f,
//                               LayerMask::GetMask({"Actor"}));
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Ray.h"

namespace Corvel {

class Collider;
class World;

// Whether a query finds trigger colliders too.
enum class QueryTriggers : std::uint8_t { Ignore, Collide };

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0.0f;
};

namespace Physics {

// Every counting collider that touches the sphere (touching at one point
// included), in hierarchy order.
std::vector<Collider*> OverlapSphere(const World& world, Vector3 centre, float radius,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggers triggers = QueryTriggers::Collide);

// The closest collider the ray enters within maxDistance (a hit exactly at
// maxDistance counts); on a tie, the first in hierarchy order.
std::optional<RaycastHit> Raycast(const World& world, const Ray& ray, float maxDistance,
                                  LayerMask mask = LayerMask::Everything(),
                                  QueryTriggers triggers = QueryTriggers::Collide);

} // namespace Physics
} // namespace Corvel
