// UI toolkit figures: a ray cast in a canvas of 2,000 graphics nested the way
// block programs nest (blocks, headers, items), and a layout rebuild of a
// vertical group of 500 labelled rows.
#include <string>

#include "bench/BenchClock.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Corvel;

namespace {

// The canvas object is made without a parent, and the scaler and raycaster sit on that same
// object. Both benchmarks construct their World before calling this.
Canvas* MakeCanvas() {
  RectTransform* rect = RectTransform::Create("Canvas");
  auto* canvas = rect->Owner()->AddComponent<Canvas>();
  rect->Owner()->AddComponent<CanvasScaler>();
  rect->Owner()->AddComponent<GraphicRaycaster>();
  return canvas;
}

// Returns the component, not the object, so callers nest further images by passing the result's
// Owner() as the next parent.
Image* MakeImage(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size) {
  RectTransform* rect = RectTransform::Create(name, parent);
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect->Owner()->AddComponent<Image>();
}

// 100 blocks of 20 graphics each: the block, a header with 9 items and a
// body with 8, spread over the screen in a 10 x 10 grid.
int BuildBlocks(Canvas& canvas) {
  int count = 0;
  for (int b = 0; b < 100; ++b) {
    // The remainder picks the column and the quotient the row: block 0 lands at (-810, -450),
    // block 99 at (810, 450). Steps of 180 by 100 leave a gap of 10 between blocks of 170 by 90.
    Vector2 at{-810.0f + static_cast<float>(b % 10) * 180.0f, -450.0f + static_cast<float>(b / 10) * 100.0f};
    SceneObject* block = MakeImage("Block", canvas.Owner(), at, {170, 90})->Owner();
    SceneObject* header = MakeImage("Header", block, {0, 20}, {170, 40})->Owner();
    SceneObject* body = MakeImage("Body", block, {0, -25}, {170, 40})->Owner();
    count += 3;
    // Nine items run from -72 to 72, and the eight slots below from -63 to 63, so both rows are
    // centred. Each is 16 wide on a step of 18. The loop header advances count with i, once per
    // image.
    for (int i = 0; i < 9; ++i, ++count) MakeImage("Item", header, {-72.0f + 18.0f * static_cast<float>(i), 0}, {16, 30});
    for (int i = 0; i < 8; ++i, ++count) MakeImage("Slot", body, {-63.0f + 18.0f * static_cast<float>(i), 0}, {16, 30});
  }
  return count;
}

void Raycast2000() {
  World world;
  Canvas* canvas = MakeCanvas();
  int graphics = BuildBlocks(*canvas);
  if (graphics != 2000) std::printf("ui_bench: expected 2000 graphics, built %d\n", graphics);
  // One step runs before the timing starts, which keeps first-frame work out of the figure.
  world.Step();
  constexpr int kCasts = 2000;
  std::size_t hits = 0;
  double seconds = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kCasts; ++i) {
      // 16 columns and 9 rows share no factor, so the points repeat only after 144 casts. They
      // cover x from 150 to 1650 and y from 100 to 900.
      Vector2 point{150.0f + static_cast<float>(i % 16) * 100.0f, 100.0f + static_cast<float>(i % 9) * 100.0f};
      hits += GraphicRaycaster::RaycastAll(world, point).size();
    }
  });
  if (hits == 0) std::printf("ui_bench: the ray casts hit nothing\n");
  // Divides the time of one batch by its casts: a batch of 0.01 s prints as 5 us.
  ZarvoBench::Print("ui_raycast_2000_us", seconds * 1e6 / kCasts, "us");
}

void Layout500() {
  World world;
  Canvas* canvas = MakeCanvas();
  RectTransform* page = RectTransform::Create("Page", canvas->Owner());
  page->SetSizeDelta({400, 1000});
  auto* group = page->Owner()->AddComponent<VerticalLayoutGroup>();
  group->SetPadding({10, 10, 10, 10});
  group->SetSpacing(5);
  group->SetChildForceExpandHeight(false);
  for (int i = 0; i < 500; ++i) {
    RectTransform* row = RectTransform::Create("Row", page->Owner());
    // Odd rows carry a number from 0 to 6 and even rows a fixed label, so text lengths differ
    // between neighbours.
    row->Owner()->AddComponent<Text>()->SetText(i % 2 ? "앞으로 " + std::to_string(i % 7) + "칸 가기" : "오른쪽으로 돌기");
    MakeImage("Background", row->Owner(), {0, 0}, {10, 10})->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  }
  world.Step();
  constexpr int kRebuilds = 200;
  double seconds = ZarvoBench::BestOf(5, [&] {
    for (int i = 0; i < kRebuilds; ++i) {
      // Alternate the width so every rebuild really moves and resizes rows.
      page->SetSizeDelta({i % 2 ? 400.0f : 420.0f, 1000});
      LayoutRebuilder::ForceRebuildLayoutImmediate(*page);
    }
  });
  ZarvoBench::Print("ui_layout_500_ms", seconds * 1e3 / kRebuilds, "ms");
}

} // namespace

int main() {
  // Log output is switched off before the first benchmark, so it does not mix with the figures on
  // the console.
  Log::SetConsoleEnabled(false);
  Raycast2000();
  Layout500();
  return 0;
}
