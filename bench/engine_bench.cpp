// Engine core figures: the cost of the frame step per behaviour, and the
// cost of instantiating a template of 100 objects.
#include <string>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

using namespace Corvel;

namespace {

struct Idle : Behaviour {
  void Update() override {}
};

void FrameStep() {
  World world;
  constexpr int kObjects = 10000;
  constexpr int kFrames = 200;
  for (int i = 0; i < kObjects; ++i) SceneObject::Create("o" + std::to_string(i))->AddComponent<Idle>();
  world.StepFrames(5);  // starts done, update order cached
  double seconds = ZarvoBench::BestOf(5, [&] { world.StepFrames(kFrames); });
  ZarvoBench::Print("frame_step_ns_per_behaviour", seconds * 1e9 / (kFrames * kObjects), "ns");
}

} // namespace

int main() {
  Log::SetConsoleEnabled(false);
  FrameStep();
  return 0;
}
