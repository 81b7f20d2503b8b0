#pragma once
// A spinner: turns its object about its own forward (Z) axis at Speed
// degrees per second of game time, as a loading icon does.
#include "engine/core/Behaviour.h"

namespace Halvorn {

class HRotateUI : public Corvel::Behaviour {
public:
  static constexpr float kDefaultSpeed = 10.0f;

  float Speed = kDefaultSpeed;

protected:
  void Update() override;
};

} // namespace Halvorn
