/*
 * Describes the collider classes to the type registry by name, binding each property to a getter
 * and setter pair, with the shared centre and trigger flag declared once on the base.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/reflection/TypeBuilder.h"

namespace Corvel {

// Keeps no guard of its own: a repeat call runs each Register again and relies on the registry to
// accept it.
void RegisterPhysicsTypes() {
  TypeRegistry& registry = TypeRegistry::Instance();
  registry.Register<Collider>("Collider")
      .Base<Behaviour>()
      .Property("center", &Collider::Center, &Collider::SetCenter)
      .Property("isTrigger", &Collider::IsTrigger, &Collider::SetIsTrigger);
  // The C++ parent is the ShapeCollider template; the registered chain skips it and names Collider
  // directly.
  registry.Register<SphereCollider>("SphereCollider")
      .Base<Collider>()
      .Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
  registry.Register<CapsuleCollider>("CapsuleCollider")
      .Base<Collider>()
      .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
      .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
      .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
  registry.Register<BoxCollider>("BoxCollider")
      .Base<Collider>()
      .Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

} // namespace Corvel
