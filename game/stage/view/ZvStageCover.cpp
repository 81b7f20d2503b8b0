/*
 * Keeps one list of the switched-on covers, shared by all worlds: OnEnable adds to it, OnDisable
 * removes from it, and ScreenRects reads it for one world.
 */
#include "game/stage/view/ZvStageCover.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Halvorn::Zarvo {

namespace {

std::vector<Corvel::Ref<ZvStageCover>>& Shown() {
  static std::vector<Corvel::Ref<ZvStageCover>> shown;
  return shown;
}

} // namespace

std::vector<Corvel::Rect> ZvStageCover::ScreenRects(const Corvel::World& world) {
  // Dead references go first, because the loop below dereferences each entry unchecked.
  std::erase_if(Shown(), [](const Corvel::Ref<ZvStageCover>& cover) { return !cover; });
  std::vector<Corvel::Rect> rects;
  for (const auto& cover : Shown()) {
    const Corvel::SceneObject* owner = cover->Owner();
    // The list is shared, so covers of other worlds are skipped here.
    if (!owner || &owner->GetWorld() != &world) continue;
    if (const auto* rect = owner->GetComponent<Corvel::RectTransform>()) rects.push_back(rect->WorldRect());
  }
  return rects;
}

void ZvStageCover::OnEnable() { Shown().emplace_back(this); }

void ZvStageCover::OnDisable() {
  std::erase_if(Shown(), [this](const Corvel::Ref<ZvStageCover>& cover) { return !cover || cover.Get() == this; });
}

} // namespace Halvorn::Zarvo
