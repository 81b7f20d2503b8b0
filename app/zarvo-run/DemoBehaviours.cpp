/*
 * Two small behaviours driven by the engine: one turns its object a little in each Update, the
 * other starts a routine that logs at intervals. RegisterDemoTypes gives both types and their
 * public fields names in the type registry.
 */
#include "app/zarvo-run/DemoBehaviours.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/reflection/TypeBuilder.h"

using namespace Corvel;

namespace ZarvoRun {

void DemoSpinner::Update() {
  Transform* t = GetTransform();
  // Scaling by the frame's time keeps the rate steady: at 90 degrees per second, a 1/60 s frame
  // turns 1.5 degrees.
  t->SetLocalRotation(t->LocalRotation() * Quaternion::Euler(0, degreesPerSecond * Time::deltaTime(), 0));
}

void DemoTicker::Start() { StartRoutine(Tick()); }

Routine DemoTicker::Tick() {
  for (;;) {
    // The wait comes first, so nothing is logged at the start.
    co_await WaitForSeconds(interval);
    if (target) {
      Log::Info("{0}: {1} at {2:0.00} s, {3} faces yaw {4:0}", Name(), message, Time::time(), target->Name(),
                target->GetTransform()->EulerAngles().y);
    } else {
      Log::Info("{0}: {1} at {2:0.00} s", Name(), message, Time::time());
    }
  }
}

void RegisterDemoTypes() {
  auto& registry = TypeRegistry::Instance();
  registry.Register<DemoSpinner>("DemoSpinner").Base<Behaviour>().Field("degreesPerSecond", &DemoSpinner::degreesPerSecond);
  registry.Register<DemoTicker>("DemoTicker")
      .Base<Behaviour>()
      .Field("message", &DemoTicker::message)
      .Field("interval", &DemoTicker::interval)
      .Field("target", &DemoTicker::target);
}

} // namespace ZarvoRun
