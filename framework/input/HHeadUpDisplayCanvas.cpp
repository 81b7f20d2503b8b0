/*
 * Lists the displays of one group, destroys their objects on removal, and drives their alpha from
 * camera distance. The list holds Ref handles, so an entry can go null when its object is
 * destroyed elsewhere, and the loops skip those.
 */
#include "framework/input/HHeadUpDisplayCanvas.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/math/Vector3.h"
#include "framework/input/HHeadUpDisplay.h"

namespace Halvorn {

void HHeadUpDisplayCanvas::Initialize(eHudType hud_type, Corvel::Canvas* canvas, Corvel::Camera* camera) {
  _hudType = hud_type;
  _canvas = canvas;
  _camera = camera;
}

HHeadUpDisplay* HHeadUpDisplayCanvas::AddHud(HHeadUpDisplay* hud) {
  if (!hud) return nullptr;
  // Duplicates are not filtered: a display added twice is listed twice, and RemoveHud drops both
  // entries.
  _huds.emplace_back(hud);
  return hud;
}

bool HHeadUpDisplayCanvas::RemoveHud(HHeadUpDisplay* hud) {
  if (!hud) return false;
  hud->Owner()->GetWorld().Destroy(hud->Owner());
  std::erase_if(_huds, [hud](const Corvel::Ref<HHeadUpDisplay>& listed) { return listed.Get() == hud; });
  return true;
}

void HHeadUpDisplayCanvas::ClearHud() {
  for (const auto& hud : _huds) {
    if (hud) hud->Owner()->GetWorld().Destroy(hud->Owner());
  }
  _huds.clear();
}

HHeadUpDisplay* HHeadUpDisplayCanvas::GetHud(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(_huds.size())) return nullptr;
  return _huds[static_cast<std::size_t>(idx)].Get();
}

void HHeadUpDisplayCanvas::LateUpdate() {
  Corvel::Camera* camera = _camera.Get();
  if (!_canvas || !camera || _fadeDistance <= 0) return;
  const Corvel::Vector3 eye = camera->GetTransform()->Position();
  // Walks a copy, because SetAlpha switches objects on and off and code run by that may change
  // _huds.
  const std::vector<Corvel::Ref<HHeadUpDisplay>> huds = _huds;
  for (const auto& hud : huds) {
    if (!hud) continue;
    const float distance = Corvel::Vector3::Distance(eye, hud->GetTransform()->Position());
    // With a fade distance of 10, a display at 10 or nearer gets 0, at 11 gets 0.5, and at 12 or
    // beyond gets 1.
    hud->SetAlpha(std::clamp((distance - _fadeDistance) / kFadeSpan, 0.0f, 1.0f));
  }
}

} // namespace Halvorn
