#pragma once
// Turns the camera slowly around a point, looking at it from above: the
// demo's view of the board. Game time drives it, so a screenshot after N
// fixed frames always shows the same view.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace ZarvoDemo {

class DemoOrbit : public Corvel::Behaviour {
public:
  Corvel::Vector3 centre{4, 0, 4};
  float distance = 13.5f;
  float height = 10.0f;
  float degreesPerSecond = 6.0f;
  // Where the orbit starts: the start tile towards the viewer, left of the middle.
  float startDegrees = 25.0f;

  // Yaw of the camera around the centre after `seconds`.
  float AngleAt(double seconds) const;
  void Place(double seconds);

  void Start() override;
  void LateUpdate() override;
};

} // namespace ZarvoDemo
