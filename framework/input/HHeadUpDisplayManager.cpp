/*
 * Awake prepares the canvas and its two groups, and MakeHud later picks a group by type for each
 * display it instantiates. Groups are components on the canvas's object, and the manager refers to
 * them through Ref handles, so lookups can yield null once a canvas is gone. MakeHud is a
 * coroutine, and its result arrives only after the template has loaded.
 */
#include "framework/input/HHeadUpDisplayManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/asset/HAssetManager.h"

namespace Halvorn {

using Corvel::Ref;

void HHeadUpDisplayManager::Awake() {
  if (!_defaultCanvas) _defaultCanvas = Corvel::World::Current().FindObjectOfType<Corvel::Canvas>();
  if (Corvel::Canvas* canvas = _defaultCanvas.Get()) {
    // The main camera may still be null here; a display's LateUpdate fills it in on the group
    // later.
    _defaultHudCanvas = MakeHudCanvas(eHudType::Overlay2D, canvas, Corvel::Camera::Main());
    MakeHudCanvas(eHudType::World3D, canvas, Corvel::Camera::Main());
  }
  // Must follow the search above, so that the fallback is the canvas just found.
  if (!_damageFontCanvas) _damageFontCanvas = _defaultCanvas;
}

HHeadUpDisplayCanvas* HHeadUpDisplayManager::MakeHudCanvas(eHudType hud_type, Corvel::Canvas* canvas,
                                                          Corvel::Camera* camera) {
  if (!canvas) return nullptr;
  auto* group = canvas->Owner()->AddComponent<HHeadUpDisplayCanvas>();
  group->Initialize(hud_type, canvas, camera);
  AddHudCanvas(group);
  return group;
}

bool HHeadUpDisplayManager::AddHudCanvas(HHeadUpDisplayCanvas* hud_canvas) {
  if (!hud_canvas) return false;
  _hudCanvas.emplace_back(hud_canvas);
  return true;
}

HHeadUpDisplayCanvas* HHeadUpDisplayManager::GetHudCanvas(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(_hudCanvas.size())) return nullptr;
  return _hudCanvas[static_cast<std::size_t>(idx)].Get();
}

HHeadUpDisplayCanvas* HHeadUpDisplayManager::GetHudCanvas(eHudType type) const {
  for (const auto& group : _hudCanvas) {
    // Dead groups are skipped but keep their slot, so indices stay stable. A second group of the
    // same type is reached only by index while the first lives.
    if (group && group->HudType() == type) return group.Get();
  }
  return nullptr;
}

Corvel::Task<Ref<HHeadUpDisplay>> HHeadUpDisplayManager::MakeHud(eHudType hud_type, std::string template_name,
                                                                 Corvel::Transform* targetTM,
                                                                 Corvel::Transform* parentTM) {
  // The load ends in a later frame: hold everything by weak handles.
  Ref<HHeadUpDisplayManager> self(this);
  Ref<Corvel::Transform> target(targetTM);
  Ref<Corvel::Transform> parent(parentTM);
  Ref<Corvel::SceneObject> instance = co_await HAssetManager::InstantiateAsync(
      _templatePrefix + template_name, Corvel::Vector3::Zero(), Corvel::Quaternion::Identity(), nullptr, false);
  HHeadUpDisplay* hud = instance ? instance->GetComponent<HHeadUpDisplay>() : nullptr;
  // The manager may have been destroyed during the wait, so self is tested before GetHudCanvas
  // touches any member.
  if (!hud || !self) co_return nullptr;
  HHeadUpDisplayCanvas* group = GetHudCanvas(hud_type);
  // Handlers of the initialized event run inside this call, before the display is in the group's
  // list. With no group of this type, the display is still initialised and returned, but it is
  // unlisted and does not follow its target.
  hud->Initialize(group, target.Get(), parent.Get());
  if (group) group->AddHud(hud);
  co_return Ref<HHeadUpDisplay>(hud);
}

} // namespace Halvorn
