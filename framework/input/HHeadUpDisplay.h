#pragma once
// A head-up display (a label, a bar) that follows a target object: each
// frame after the updates it places itself above the target, in the world
// (World3D, turned by its billboard type) or over the target's screen point
// (Overlay2D, moved off screen while the target is behind the camera). It
// belongs to one HHeadUpDisplayCanvas, which may fade it by distance.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/eHudBillboardType.h"
#include "framework/input/eHudType.h"
#include "framework/object/HObject.h"

namespace Halvorn {

class HHeadUpDisplayCanvas;

class HHeadUpDisplay : public HObject {
public:
  // Where an Overlay2D display goes while its target is behind the camera.
  static constexpr float kBehindCameraX = -10000.0f;
  static constexpr const char* kInitializedEvent = "OnHeadUpDisplayInitialized";

  eHudBillboardType Billboard_type() const { return _billboardType; }
  void SetBillboard_type(eHudBillboardType type) { _billboardType = type; }
  float OffsetYPos() const { return _offsetYPos; }
  void SetOffsetYPos(float offset) { _offsetYPos = offset; }
  HHeadUpDisplayCanvas* HudCanvas() const { return _hudCanvas.Get(); }
  Corvel::Transform* TargetTM() const { return _targetTM.Get(); }
  // Its group's type; None without a group.
  eHudType HudType() const;

  // Joins `hud_canvas` and follows `targetTM`; goes under `parentTM`, or the
  // group's object when none, keeping its world placement; then fires
  // "OnHeadUpDisplayInitialized" on the display itself (not its object).
  virtual void Initialize(HHeadUpDisplayCanvas* hud_canvas, Corvel::Transform* targetTM,
                          Corvel::Transform* parentTM);
  // Leaves its group (which destroys its object), then HObject's.
  void Destroy() override;
  // The canvas group on its object (added on first use) takes `alpha`; the
  // object is active exactly while `alpha` is above 0.
  void SetAlpha(float alpha);

  void LateUpdate() override;

private:
  friend void RegisterInputTypes();

  void PlaceInWorld(Corvel::Vector3 target, const Corvel::Transform& camera);
  void PlaceOverScreen(Corvel::Vector3 screen);

  eHudBillboardType _billboardType = eHudBillboardType::CameraLook;
  float _offsetYPos = 0.0f;
  Corvel::Ref<HHeadUpDisplayCanvas> _hudCanvas;
  Corvel::Ref<Corvel::Transform> _targetTM;
  Corvel::Ref<Corvel::CanvasGroup> _canvas_group;
};

} // namespace Halvorn
