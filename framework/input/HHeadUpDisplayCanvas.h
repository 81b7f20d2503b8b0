#pragma once
// A group of head-up displays of one type on one canvas, seen through one
// camera. With a fade distance, each frame after the updates it fades every
// display by its distance from the camera: hidden up to the fade distance,
// fully shown two units beyond it. A hidden display is inactive, so it also
// stops placing itself until the fade shows it again.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/input/eHudType.h"

namespace Halvorn {

class HHeadUpDisplay;

class HHeadUpDisplayCanvas : public Corvel::Behaviour {
public:
  // Distance over which a display fades in beyond the fade distance.
  static constexpr float kFadeSpan = 2.0f;

  eHudType HudType() const { return _hudType; }
  float FadeDistance() const { return _fadeDistance; }
  void SetFadeDistance(float distance) { _fadeDistance = distance; }
  Corvel::Canvas* Canvas() const { return _canvas.Get(); }
  Corvel::Camera* Camera() const { return _camera.Get(); }
  void SetCamera(Corvel::Camera* camera) { _camera = camera; }
  const std::vector<Corvel::Ref<HHeadUpDisplay>>& Huds() const { return _huds; }

  void Initialize(eHudType hud_type, Corvel::Canvas* canvas, Corvel::Camera* camera);
  // Null: null. Otherwise listed and returned.
  HHeadUpDisplay* AddHud(HHeadUpDisplay* hud);
  // Null: false. Otherwise destroys the display's object and unlists it.
  bool RemoveHud(HHeadUpDisplay* hud);
  // Destroys every display's object and empties the list.
  void ClearHud();
  // By list index; null outside the list.
  HHeadUpDisplay* GetHud(int idx) const;

  void LateUpdate() override;

protected:
  // Displays keep the order they were added in.
  virtual void sort_huds() {}

private:
  friend void RegisterInputTypes();

  eHudType _hudType = eHudType::Overlay2D;
  float _fadeDistance = 0.0f;
  Corvel::Ref<Corvel::Canvas> _canvas;
  Corvel::Ref<Corvel::Camera> _camera;
  std::vector<Corvel::Ref<HHeadUpDisplay>> _huds;
};

} // namespace Halvorn
