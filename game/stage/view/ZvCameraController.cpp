/*
 * Turns pointer drags and wheel movement into an orbit around SmoothTarget. Awake saves the
 * starting poses and distance, and OnEnable restores them through ResetCamera, so Awake has to run
 * first. Update hands over to UpdateOrbit unless the pointer is over the UI; that changes pitch,
 * yaw and Setting.Distance, from which PlaceCamera works out the whole pose. Pitch and yaw live in
 * members between frames, so the pitch stays signed for its clamp.
 */
#include "game/stage/view/ZvCameraController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/input/HInputSystem.h"

namespace Halvorn::Zarvo {

using Corvel::Input;
using Corvel::MouseButton;
using Corvel::Vector3;

namespace {

// Euler angles read from 0 to 360; a pitch limit is a signed angle, so a
// camera tilted 10 degrees up reads -10 and is not clamped from 350 down to
// the upper limit.
float SignedDegrees(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

bool PrimaryPressed() {
  if (Input::GetMouseButtonDown(MouseButton::Left)) return true;
  return Input::TouchCount() > 0 && Input::GetTouch(0).phase == Corvel::TouchPhase::Began;
}

bool PrimaryHeld() {
  if (Input::GetMouseButton(MouseButton::Left)) return true;
  if (Input::TouchCount() == 0) return false;
  const Corvel::TouchPhase phase = Input::GetTouch(0).phase;
  return phase != Corvel::TouchPhase::Ended && phase != Corvel::TouchPhase::Canceled;
}

} // namespace

Corvel::Camera* ZvCameraController::CorvelCamera() {
  if (!_corvelCamera) _corvelCamera = GetComponent<Corvel::Camera>();
  return _corvelCamera.Get();
}

void ZvCameraController::Awake() {
  ZvBaseObject::Awake();
  CorvelCamera();
  // The target must exist before its pose is saved below.
  if (!SmoothTarget) MakeTarget();
  _initTargetPosition = SmoothTarget->Position();
  _initTargetRotation = SmoothTarget->Rotation();
  _initPosition = GetTransform()->Position();
  _initRotation = GetTransform()->Rotation();
  _initDistance = Setting.Distance;
}

void ZvCameraController::MakeTarget() {
  Corvel::SceneObject* parent = Owner()->Parent();
  Corvel::SceneObject* target = Corvel::SceneObject::Create(kCameraTargetName, parent);
  target->GetTransform()->SetPosition({0.0f, Setting.TargetYOffset, 0.0f});
  SmoothTarget = target->GetTransform();
}

void ZvCameraController::OnEnable() {
  ZvBaseObject::OnEnable();
  // A distance of 0 or less makes the reset take the one saved in Awake.
  ResetCamera(-1.0f);
  UpdateOrbit();
}

void ZvCameraController::Start() { UpdateOrbit(); }

void ZvCameraController::Update() {
  // Noted before the early return below; otherwise a drag begun over the UI would turn the camera
  // as soon as it left the UI.
  if (PrimaryPressed()) _dragFromUI = HInputSystem::IsPointerOverUI();
  if (HInputSystem::IsPointerOverUI()) return;
  UpdateOrbit();
}

void ZvCameraController::ResetCamera(float distance) {
  Corvel::Transform* camera = GetTransform();
  if (SmoothTarget) SmoothTarget->SetPositionAndRotation(_initTargetPosition, _initTargetRotation);
  camera->SetPositionAndRotation(_initPosition, _initRotation);
  Setting.Distance = distance > 0.0f ? distance : _initDistance;
  camera->SetPosition(_initTargetPosition - Vector3{0.0f, 0.0f, Setting.Distance});
  // The angles come from the restored rotation, not from the position just set, so the next
  // PlaceCamera swings the camera back to its starting pitch and yaw.
  const Vector3 euler = camera->EulerAngles();
  _xRotate = SignedDegrees(euler.x);
  _yRotate = euler.y;
}

// The zoom limits are not applied here but in the next UpdateOrbit that gets as far as the zoom:
// with a maximum of 14, a distance of 20 becomes 14 there.
void ZvCameraController::PlaceAt(float distance) {
  Setting.Distance = distance;
  if (SmoothTarget) PlaceCamera();
}

bool ZvCameraController::PointerInTouchRange() const {
  const float x = HInputSystem::MousePosition().x;
  const float half = static_cast<float>(Corvel::Screen::Width()) * 0.5f;
  if (TouchRange == eTouchRange::Left && x > half) return false;
  if (TouchRange == eTouchRange::Right && x < half) return false;
  return true;
}

bool ZvCameraController::DragTurns() {
  if (!PrimaryHeld()) {
    _dragFromUI = false;
    return false;
  }
  return !_dragFromUI;
}

void ZvCameraController::UpdateOrbit() {
  if (!HInputSystem::Instance() || !SmoothTarget) return;
  if (!PointerInTouchRange()) return;
  if (DragTurns()) {
    const Vector3 movement = HInputSystem::MouseMovement();
    _yRotate += movement.x * Setting.RotateYSpeed;
    // Subtracted, so upward movement lowers the pitch: at a speed of 0.3, 10 pixels take it from
    // 52 to 49 degrees.
    _xRotate = Corvel::Mathf::Clamp(_xRotate - movement.y * Setting.RotateXSpeed, Setting.MinXRotate,
                                    Setting.MaxXRotate);
  }
  Setting.Distance = Corvel::Mathf::Clamp(Setting.Distance - HInputSystem::MouseScroll() * Setting.ZoomSpeed,
                                          Setting.MinZoomLimit, Setting.MaxZoomLimit);
  PlaceCamera();
}

void ZvCameraController::PlaceCamera() {
  const Vector3 target = SmoothTarget->Position();
  const Corvel::Quaternion orbit = Corvel::Quaternion::Euler(_xRotate, _yRotate, 0.0f);
  Corvel::Transform* camera = GetTransform();
  // At pitch 52, yaw 0 and distance 11.5 the camera stands about 9.1 above the target and 7.1
  // behind it on z.
  camera->SetPosition(target + orbit * Vector3{0.0f, 0.0f, -Setting.Distance});
  camera->LookAt(target);
}

} // namespace Halvorn::Zarvo
