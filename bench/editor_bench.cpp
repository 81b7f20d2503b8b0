// Block editor figures on a canvas of 200 blocks (ten play triggers, each
// holding 19 blocks): one frame while a block is carried over the canvas,
// with the ray cast of the press, the nearest-spot search, the ghost moving
// between bodies and every block laid out (target: 1000 us or less), and
// one layout pass over the 200 blocks on its own (target: 300 us or less).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/BenchClock.h"
#include "blocks/Pyx_BlockTypes.h"
#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/model/Pyx_BlockVerticalLayout.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

using Corvel::Input;
using Corvel::SceneObject;
using Corvel::Vector2;

namespace {

constexpr int kTriggers = 10;
constexpr int kBlocksPerTrigger = 19;

struct Canvas {
  Corvel::World world;
  Pyx_EditorScene scene = Pyx_EditorScene::Build({});
  std::vector<SceneObject*> triggers;

  Canvas() {
    for (int t = 0; t < kTriggers; ++t) {
      Vector2 at{500.0f + 160.0f * static_cast<float>(t % 5), 1050.0f - 480.0f * static_cast<float>(t / 5)};
      SceneObject* trigger = scene.Place("Blocks/WhenPlayClicked", at);
      SceneObject* body = trigger->GetChild(0)->GetChild(1);
      for (int i = 0; i < kBlocksPerTrigger; ++i) {
        SceneObject* block = scene.Place("Blocks/Wait", at);
        block->SetParent(body, Corvel::KeepWorld::No);
      }
      triggers.push_back(trigger);
    }
    world.StepFrames(5);
  }
};

void LayoutPass(Canvas& canvas) {
  std::vector<Pyx_BlockVerticalLayout*> layouts =
      canvas.scene.env->Owner()->GetComponentsInChildren<Pyx_BlockVerticalLayout>();
  if (layouts.size() != kTriggers * (kBlocksPerTrigger + 1)) {
    std::fprintf(stderr, "editor_bench: %zu blocks on the canvas\n", layouts.size());
  }
  double seconds = ZarvoBench::BestOf(200, [&] {
    for (Pyx_BlockVerticalLayout* layout : layouts) layout->UpdateLayout();
  });
  ZarvoBench::Print("layout_200_blocks_us", seconds * 1e6, "us");
}

// A free block carried back and forth across the first trigger's body, so
// the ghost comes and goes every few frames.
void DragFrame(Canvas& canvas) {
  SceneObject* carried = canvas.scene.Place("Blocks/Wait", {1200, 300});
  canvas.world.StepFrames(2);
  Vector2 grip = Vector2{1200, 300} + Vector2{8, -8};
  Input::QueueMousePosition(grip);
  Input::QueueMouseButton(Corvel::MouseButton::Left, true);
  canvas.world.Step();
  Corvel::Vector3 body = canvas.triggers[0]->GetChild(0)->GetChild(1)->GetTransform()->Position();
  Vector2 target = Vector2{body.x, body.y} + Vector2{8, -8};
  constexpr int kFrames = 240;
  double best = 1e9;
  for (int run = 0; run < 5; ++run) {
    double seconds = ZarvoBench::BestOf(1, [&] {
      for (int f = 0; f < kFrames; ++f) {
        float t = static_cast<float>(f % 60) / 59.0f;
        float along = t < 0.5f ? 2 * t : 2 - 2 * t;
        Input::QueueMousePosition(grip + (target - grip) * along + Vector2{0, static_cast<float>(f % 2)});
        canvas.world.Step();
      }
    });
    best = std::min(best, seconds / kFrames);
  }
  if (!canvas.scene.dragDrop->IsDragging() || carried->Parent() == canvas.scene.env->Owner()) {
    std::fprintf(stderr, "editor_bench: the block was not carried\n");
  }
  ZarvoBench::Print("editor_drag_frame_us", best * 1e6, "us");
}

} // namespace

int main() {
  Corvel::Log::SetConsoleEnabled(false);
  RegisterBlockTypes();
  Canvas canvas;
  LayoutPass(canvas);
  DragFrame(canvas);
  return 0;
}
