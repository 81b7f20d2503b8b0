// Fuzzes the animation controller importer: the text is read as the
// resource store reads a ".controller.json" file (a "model" it names comes
// from the shipped models), and a graph that loads is checked against what
// the dinosaur's code needs and played: every trigger set in turn, stepped
// through short and long frames, on an object that shows the graph's model.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationController.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/animation/AnimationRequirements.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "engine/text/BoundedJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Corvel::Log::SetConsoleEnabled(false);
    return true;
  }();
  (void)quiet;
  std::optional<nlohmann::json> json = Corvel::TryParseBoundedJson(
      std::string_view(reinterpret_cast<const char*>(data), size), Corvel::kMaxContentDepth);
  if (!json) return 0;
  std::shared_ptr<Corvel::AnimationGraph> graph =
      Corvel::AnimationGraph::Parse(*json, "Fuzz", "03. Models/Fuzz.controller.json");
  if (!graph) return 0;
  Corvel::AnimationRequirements needs{{"Move", "Idle"}, {{"Idle"}, {"Walk", "Move", 0.5f, {"Idle"}}}};
  (void)graph->Check(needs);

  Corvel::World world;
  Corvel::SceneObject* object = Corvel::SceneObject::Create("Fuzz");
  if (auto model = Corvel::Resources::Load<Corvel::Model>("03. Models/Dinosaur")) model->Instantiate(object);
  auto* animator = object->AddComponent<Corvel::AnimationController>();
  animator->SetGraph(graph);
  for (const std::string& trigger : graph->Triggers()) {
    animator->SetTrigger(trigger);
    animator->Step(0.016f);
    animator->Step(0.5f);
  }
  for (const Corvel::AnimationState& state : graph->States()) {
    animator->Play(state.name, Corvel::AnimationController::kBaseLayer, 0.9f);
    animator->Step(0.25f);
    (void)animator->CurrentStateInfo();
  }
  animator->Step(1e6f);
  Corvel::DestroyImmediate(object);
  return 0;
}
