/*
 * Ties a display to its group and target, then repositions it in each LateUpdate. The group
 * supplies both the placement mode and the camera, so without a live group or target the display
 * stays where it is. Initialize has to run before placement can begin.
 */
#include "framework/input/HHeadUpDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "framework/event/HEventHandler.h"
#include "framework/input/HHeadUpDisplayCanvas.h"

namespace Halvorn {

eHudType HHeadUpDisplay::HudType() const {
  const HHeadUpDisplayCanvas* group = _hudCanvas.Get();
  return group ? group->HudType() : eHudType::None;
}

void HHeadUpDisplay::Initialize(HHeadUpDisplayCanvas* hud_canvas, Corvel::Transform* targetTM,
                                Corvel::Transform* parentTM) {
  _hudCanvas = hud_canvas;
  _targetTM = targetTM;
  // An explicit parent wins over the group's transform; with neither, the display keeps its
  // present parent.
  Corvel::Transform* parent = parentTM ? parentTM : (hud_canvas ? hud_canvas->GetTransform() : nullptr);
  if (parent) GetTransform()->SetParent(parent, Corvel::KeepWorld::Yes);
  // Fired last, so handlers already see the group, target and parent in place.
  HEventHandler::ExecuteEvent(this, kInitializedEvent);
}

void HHeadUpDisplay::Destroy() {
  if (HHeadUpDisplayCanvas* group = _hudCanvas.Get()) group->RemoveHud(this);
  HObject::Destroy();
}

void HHeadUpDisplay::SetAlpha(float alpha) {
  if (!_canvas_group) {
    _canvas_group = GetComponent<Corvel::CanvasGroup>();
    if (!_canvas_group) _canvas_group = Owner()->AddComponent<Corvel::CanvasGroup>();
  }
  _canvas_group->SetAlpha(alpha);
  Owner()->SetActive(alpha > 0);
}

// A group without a camera takes the main one here, so displays made before
// the stage camera existed still find it.
void HHeadUpDisplay::LateUpdate() {
  Corvel::Transform* target = _targetTM.Get();
  HHeadUpDisplayCanvas* group = _hudCanvas.Get();
  if (!target || !group) return;
  // The camera is stored on the group, so its other displays and its distance fade use it from
  // then on.
  if (!group->Camera()) group->SetCamera(Corvel::Camera::Main());
  const Corvel::Camera* camera = group->Camera();
  if (!camera) return;
  const Corvel::Vector3 position = target->Position();
  switch (group->HudType()) {
    case eHudType::World3D:
      PlaceInWorld(position, *camera->GetTransform());
      break;
    case eHudType::Overlay2D:
      // The offset is added in world units before projection, so it is not a pixel distance: under
      // a perspective camera the gap on screen shrinks as the target recedes.
      PlaceOverScreen(camera->WorldToScreenPoint(position + Corvel::Vector3::Up() * _offsetYPos));
      break;
    default:
      break;
  }
}

void HHeadUpDisplay::PlaceInWorld(Corvel::Vector3 target, const Corvel::Transform& camera) {
  Corvel::Transform* transform = GetTransform();
  transform->SetPosition(target + Corvel::Vector3::Up() * _offsetYPos);
  switch (_billboardType) {
    case eHudBillboardType::CameraLook:
      transform->SetRotation(camera.Rotation());
      break;
    // Only the camera's yaw is copied, which keeps the display upright: camera angles (30, 90, 0)
    // give (0, 90, 0).
    case eHudBillboardType::RotationY:
      transform->SetRotation(Corvel::Quaternion::Euler(0, camera.EulerAngles().y, 0));
      break;
    default:
      break;
  }
}

void HHeadUpDisplay::PlaceOverScreen(Corvel::Vector3 screen) {
  Corvel::Transform* transform = GetTransform();
  // A point behind the camera still projects to x and y values that could land on screen, so
  // negative depth pushes x to -10000; y and z stay.
  if (screen.z < 0) screen.x = kBehindCameraX;
  transform->SetPosition(screen);
  // Parenting with the world placement kept can leave a compensating local rotation and scale;
  // resetting both makes the display follow its parent's.
  transform->SetLocalRotation(Corvel::Quaternion::Identity());
  transform->SetLocalScale(Corvel::Vector3::One());
}

} // namespace Halvorn
