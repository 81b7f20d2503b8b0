#pragma once
// Makes head-up displays from their templates and keeps their groups. When
// created it takes a canvas (the authored one, or an active one of the
// scene) and makes an Overlay2D group and a World3D group on it, both seen
// through the main camera; MakeHud then builds a display from
// _templatePrefix + its name and puts it in the group of its type.
//
//   Ref<HHeadUpDisplay> bar = co_await HHeadUpDisplayManager::Instance()->MakeHud(
//       eHudType::Overlay2D, "HpBar", rex->GetTransform(), nullptr);
// Main thread only.
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/input/HHeadUpDisplay.h"
#include "framework/input/HHeadUpDisplayCanvas.h"
#include "framework/input/eHudType.h"
#include "framework/schedule/HSingleton.h"

namespace Halvorn {

class HHeadUpDisplayManager : public HSingleton<HHeadUpDisplayManager> {
public:
  const std::vector<Corvel::Ref<HHeadUpDisplayCanvas>>& HudCanvas() const { return _hudCanvas; }
  HHeadUpDisplayCanvas* DefaultHudCanvas() const { return _defaultHudCanvas.Get(); }
  Corvel::Canvas* DefaultCanvas() const { return _defaultCanvas.Get(); }
  Corvel::Canvas* DamageFontCanvas() const { return _damageFontCanvas.Get(); }
  const std::string& TemplatePrefix() const { return _templatePrefix; }
  void SetTemplatePrefix(std::string prefix) { _templatePrefix = std::move(prefix); }

  void Awake() override;

  // A group on `canvas`'s object, initialised and registered; null without a canvas.
  HHeadUpDisplayCanvas* MakeHudCanvas(eHudType hud_type, Corvel::Canvas* canvas, Corvel::Camera* camera);
  bool AddHudCanvas(HHeadUpDisplayCanvas* hud_canvas);
  HHeadUpDisplayCanvas* GetHudCanvas(int idx) const;
  // The first registered group of that type.
  HHeadUpDisplayCanvas* GetHudCanvas(eHudType type) const;

  // Instantiates _templatePrefix + template_name (uncached); when it carries
  // a display, initialises it in the group of `hud_type` and yields it.
  // Otherwise null; an instance without a display stays in the scene.
  Corvel::Task<Corvel::Ref<HHeadUpDisplay>> MakeHud(eHudType hud_type, std::string template_name,
                                                    Corvel::Transform* targetTM, Corvel::Transform* parentTM);

private:
  friend void RegisterInputTypes();

  std::vector<Corvel::Ref<HHeadUpDisplayCanvas>> _hudCanvas;
  Corvel::Ref<HHeadUpDisplayCanvas> _defaultHudCanvas;
  Corvel::Ref<Corvel::Canvas> _defaultCanvas;
  Corvel::Ref<Corvel::Canvas> _damageFontCanvas;
  std::string _templatePrefix;
  // Authored with the scene; nothing reads it yet.
  std::string _damageFontTemplate;
};

} // namespace Halvorn
