// Engine core figures: the cost of the frame step per behaviour, and the
// cost of instantiating a template of 100 objects.
#include <string>
#include <fmt/format.h>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/resources/Template.h"

using namespace Corvel;

namespace {

struct Idle : Behaviour {
  float speed = 1;
  void Update() override {}
};

void FrameStep() {
  World world;
  constexpr int kObjects = 10000;
  constexpr int kFrames = 200;
  for (int i = 0; i < kObjects; ++i) SceneObject::Create(fmt::format("o{}", i))->AddComponent<Idle>();
  world.StepFrames(5);  // starts done, update order cached
  double seconds = ZarvoBench::BestOf(5, [&] { world.StepFrames(kFrames); });
  ZarvoBench::Print("frame_step_ns_per_behaviour", seconds * 1e9 / (kFrames * kObjects), "ns");
}

// A board-sized template: a root with 99 children, each with a behaviour
// carrying a field, and every child referring back to the root.
nlohmann::json HundredObjects() {
  nlohmann::json children = nlohmann::json::array();
  for (int i = 0; i < 99; ++i) {
    children.push_back({{"name", "tile" + std::to_string(i)},
                        {"position", {i % 9, 0, i / 9}},
                        {"components", {{{"type", "BenchIdle"}, {"fields", {{"speed", 2.5}}}}}}});
  }
  return {{"name", "board"}, {"id", "board"}, {"children", children}};
}

void InstantiateHundred() {
  World world;
  auto tmpl = Template::Parse(HundredObjects(), "bench");
  if (!tmpl) return;
  constexpr int kCopies = 200;
  double seconds = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kCopies; ++i) tmpl->Instantiate();
  });
  ZarvoBench::Print("instantiate_100_objects_us", seconds * 1e6 / kCopies, "us");
}

} // namespace

int main() {
  Log::SetConsoleEnabled(false);
  RegisterEngineTypes();
  TypeRegistry::Instance().Register<Idle>("BenchIdle").Base<Behaviour>().Field("speed", &Idle::speed);
  FrameStep();
  InstantiateHundred();
  return 0;
}
