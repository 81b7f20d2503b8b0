#pragma once
// Small behaviours for the runner's demo template: something that moves and
// something that speaks, so a run shows the frame step at work.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace ZarvoRun {

// Turns its object about the vertical axis, degrees per second of game time.
class DemoSpinner : public Corvel::Behaviour {
public:
  float degreesPerSecond = 90;
  void Update() override;
};

// Logs its message every `interval` seconds, naming what its target faces.
class DemoTicker : public Corvel::Behaviour {
public:
  std::string message = "tick";
  float interval = 1;
  Corvel::Ref<Corvel::SceneObject> target;
  void Start() override;

private:
  Corvel::Routine Tick();
};

void RegisterDemoTypes();

} // namespace ZarvoRun
