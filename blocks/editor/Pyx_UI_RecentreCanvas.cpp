/*
 * Works out where the canvas content must stand to show the program's top-left corner, and pans
 * there when the button is clicked. Home measures the blocks relative to the content, so its
 * result does not depend on the present pan. LateUpdate compares that result with the actual
 * position each frame and shows or hides the button.
 */
#include "blocks/editor/Pyx_UI_RecentreCanvas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

void Pyx_UI_RecentreCanvas::Start() {
  if (button) button->onClick.AddListener({this, &Pyx_UI_RecentreCanvas::Recentre});
  LateUpdate();
}

Corvel::Vector2 Pyx_UI_RecentreCanvas::Home() const {
  CustomScrollRect* view = scroll.Get();
  Corvel::RectTransform* content = view ? view->Content() : nullptr;
  Corvel::RectTransform* viewport = view ? (view->Viewport() ? view->Viewport() : content) : nullptr;
  I_Pyx_ProgrammingEnv* env = programmingEnv.Get();
  if (!content || !viewport || !env || !env->Transform() || content->Size().x <= 0) return Corvel::Vector2::Zero();
  // The free blocks' top-left corner, in canvas units from the content's.
  const Corvel::Rect area = content->WorldRect();
  // World units per canvas unit: content 2000 units wide that covers 1000 in the world gives 0.5,
  // so a world distance of 30 is 60 canvas units.
  const float scale = area.width / content->Size().x;
  float left = std::numeric_limits<float>::max();
  float top = std::numeric_limits<float>::max();
  for (const auto& child : env->Transform()->Owner()->Children()) {
    auto* block = child->GetComponent<I_Pyx_Block>();
    auto* rect = dynamic_cast<Corvel::RectTransform*>(child->GetTransform());
    if (!block || !rect || child->IsDestroyRequested() || block->Type() == BlockTypeEnum::none) continue;
    const Corvel::Rect r = rect->WorldRect();
    left = std::min(left, (r.x - area.x) / scale);
    // World y grows upwards, so the distance down from the content's top edge is its YMax less the
    // block's.
    top = std::min(top, (area.YMax() - r.YMax()) / scale);
  }
  if (left == std::numeric_limits<float>::max()) return Corvel::Vector2::Zero();
  // Content anchored top-left: x goes negative to the right, y positive down.
  const Corvel::Vector2 room = content->Size() - viewport->Size();
  // With 1000 units of room, a left of 500 gives 60 - 500 = -440, and a left of 20 gives 40, held
  // to 0. The inner max keeps the bounds in order when the content is smaller than the viewport.
  const float x = std::clamp(kInset - left, -std::max(0.0f, room.x), 0.0f);
  const float y = std::clamp(top - kInset, 0.0f, std::max(0.0f, room.y));
  return {x, y};
}

void Pyx_UI_RecentreCanvas::Recentre() {
  CustomScrollRect* view = scroll.Get();
  Corvel::RectTransform* content = view ? view->Content() : nullptr;
  if (!content) return;
  view->StopMovement();
  content->SetAnchoredPosition(Home());
}

void Pyx_UI_RecentreCanvas::LateUpdate() {
  CustomScrollRect* view = scroll.Get();
  Corvel::RectTransform* content = view ? view->Content() : nullptr;
  Corvel::SceneObject* shown = button ? button->Owner() : nullptr;
  if (!content || !shown) return;
  const Corvel::Vector2 away = content->AnchoredPosition() - Home();
  const bool far = std::max(std::abs(away.x), std::abs(away.y)) > kSlack;
  // The active state is set only when it changes, not every frame.
  if (shown->ActiveSelf() != far) shown->SetActive(far);
}
