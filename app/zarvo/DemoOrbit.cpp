#include "app/zarvo/DemoOrbit.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace Corvel;

namespace ZarvoDemo {

float DemoOrbit::AngleAt(double seconds) const {
  return startDegrees + degreesPerSecond * static_cast<float>(seconds);
}

void DemoOrbit::Place(double seconds) {
  float radians = AngleAt(seconds) * Mathf::kDeg2Rad;
  // Yaw 0 looks along +z, so the camera stands at -z of the centre to look at it.
  Vector3 offset{-std::sin(radians) * distance, height, -std::cos(radians) * distance};
  Transform* t = GetTransform();
  t->SetPosition(centre + offset);
  t->LookAt(centre);
}

void DemoOrbit::Start() { Place(Time::time()); }

// After the updates, so whatever moved this frame is seen from where the
// camera is at the end of it.
void DemoOrbit::LateUpdate() { Place(Time::time()); }

} // namespace ZarvoDemo
