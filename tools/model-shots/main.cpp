// model-shots: draws every model of "03. Models/" offscreen to PNG files, so
// the models can be looked at without playing: one picture per model, one
// per state of each controller (held half way through), and a lineup of all
// the models on a board as a pupil sees them.
//
//   SDL_VIDEODRIVER=offscreen model-shots OUTPUT_FOLDER [MODEL...]
//
// With model names, only those are drawn, alone and in the lineup.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationGraph.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/desktop/Screenshot.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "tools/model-shots/ModelStage.h"

using namespace Corvel;
using ZarvoTools::ModelStage;

namespace {

// One picture of a fresh world built by `build`, stepped one frame with
// game time standing still so held poses stay where they were put.
bool Shoot(Desktop::DesktopApp& app, const std::filesystem::path& file, const std::function<void()>& build) {
  World world;
  RegisterEngineTypes();
  build();
  Desktop::Window& window = app.GetWindow();
  world.SetRenderer([&] { app.Renderer()->Draw(window.DrawableWidth(), window.DrawableHeight()); });
  Time::SetTimeScale(0);
  world.Step(World::kFixedFrameTime);
  bool written = Desktop::Screenshot::WriteBackBuffer(file.string(), window.DrawableWidth(), window.DrawableHeight());
  window.Swap();
  if (written) std::printf("%s\n", file.string().c_str());
  return written;
}

std::vector<std::string> StatesOf(const std::string& model) {
  std::vector<std::string> states;
  std::vector<std::string> animated = ModelStage::ControllerNames();
  if (std::find(animated.begin(), animated.end(), model) == animated.end()) return states;
  if (auto graph = Resources::Load<AnimationGraph>(std::string(ModelStage::kModelFolder) + "/" + model)) {
    for (const AnimationState& state : graph->States()) states.push_back(state.name);
  }
  return states;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: model-shots OUTPUT_FOLDER [MODEL...]\n");
    return 2;
  }
  std::filesystem::path out = argv[1];
  std::filesystem::create_directories(out);
  std::vector<std::string> models(argv + 2, argv + argc);
  if (models.empty()) models = ModelStage::ModelNames();

  Desktop::DesktopOptions options;
  options.width = ModelStage::kWidth;
  options.height = ModelStage::kHeight;
  options.audio = false;
  options.vsync = false;
  Desktop::DesktopApp app(options);
  if (!app.Open()) return 1;

  bool ok = true;
  for (const std::string& model : models) {
    ok &= Shoot(app, out / (model + ".png"), [&] { ModelStage::BuildSingle(model); });
    for (const std::string& state : StatesOf(model)) {
      ok &= Shoot(app, out / (model + "-" + state + ".png"), [&] { ModelStage::BuildSingle(model, state, 0.5f); });
    }
  }
  ok &= Shoot(app, out / "Lineup.png", [&] { ModelStage::BuildLineup(models); });
  return ok ? 0 : 1;
}
