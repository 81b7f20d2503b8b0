// Animation figures: the cost of one controller's frame (its step and the
// pose on the shipped dinosaur's parts), and of loading a controller file
// with the model it is checked against.
#include <string>

#include "bench/BenchClock.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/ModelRenderer.h"
#include "engine/resources/Resources.h"

using namespace Corvel;

namespace {

constexpr const char* kDinosaur = "03. Models/Dinosaur";

// A hundred walking dinosaurs: far more than a board holds, so the frame's
// fixed cost hardly shows in the figure per controller.
void ControllerFrame() {
  World world;
  constexpr int kDinosaurs = 100;
  constexpr int kFrames = 200;
  for (int i = 0; i < kDinosaurs; ++i) {
    SceneObject* dino = SceneObject::Create("Dinosaur " + std::to_string(i));
    dino->AddComponent<ModelRenderer>()->SetModelPath(kDinosaur);
    auto* animator = dino->AddComponent<AnimationController>();
    animator->SetControllerPath(kDinosaur);
    animator->SetTrigger("Move");
  }
  world.StepFrames(5);
  double seconds = ZarvoBench::BestOf(5, [&] { world.StepFrames(kFrames); });
  ZarvoBench::Print("animation_frame_ns_per_controller", seconds * 1e9 / (kFrames * kDinosaurs), "ns");
}

void ControllerLoad() {
  World world;
  constexpr int kLoads = 50;
  double seconds = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kLoads; ++i) {
      Resources::ClearCache();
      Resources::Load<AnimationGraph>(kDinosaur);
    }
  });
  ZarvoBench::Print("controller_load_us", seconds * 1e6 / kLoads, "us");
}

} // namespace

int main() {
  Log::SetConsoleEnabled(false);
  RegisterEngineTypes();
  ControllerFrame();
  ControllerLoad();
  return 0;
}
