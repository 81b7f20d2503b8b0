/*
 * Multiplies a small Z turn onto the local rotation each update: at Speed 10, a 0.02-second frame
 * adds 0.2 degrees.
 */
#include "framework/input/HRotateUI.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Halvorn {

void HRotateUI::Update() {
  Corvel::Transform* transform = GetTransform();
  const float degrees = Speed * Corvel::Time::deltaTime();
  transform->SetLocalRotation(transform->LocalRotation() * Corvel::Quaternion::Euler(0, 0, degrees));
}

} // namespace Halvorn
