#pragma once
// The stage camera: it orbits a target point at a set distance, turns while
// the pupil drags with the primary pointer (mouse button 0 or a finger) and
// moves closer or farther with the wheel, within its limits. It can be kept
// to drags on one half of the screen, and it leaves the pointer to the UI
// while the pointer is over the block editor, including a drag that began
// there and then leaves it. It follows the pointer within the frame, with
// no smoothing. Placed on the camera object of a scene by its author; it
// reads the pointer through HInputSystem and does nothing without one.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/ZvBaseObject.h"

namespace Corvel {
class Camera;
class Transform;
} // namespace Corvel

namespace Halvorn::Zarvo {

class ZvCameraController : public ZvBaseObject {
public:
  enum class eTouchRange : std::int32_t {
    All = 0,
    Left = 1,
    Right = 2,
    Max = 3,
  };

  struct NSetting {
    float MinZoomLimit = 0.5f;
    float MaxZoomLimit = 5.0f;
    // The orbit distance now, in world units.
    float Distance = 4.0f;
    // Distance per unit of wheel movement.
    float ZoomSpeed = 0.2f;
    // Degrees per pixel of vertical and horizontal drag.
    float RotateXSpeed = 0.3f;
    float RotateYSpeed = 0.15f;
    // Height of the target made when none is authored.
    float TargetYOffset = 0.3f;
    float MoveXSpeed = 100.0f;  // not used
    float MoveYSpeed = 100.0f;  // not used
    // Pitch limits in degrees; with both at 0 the pitch stays level.
    float MinXRotate = 0.0f;
    float MaxXRotate = 0.0f;
  };

  static constexpr const char* kCameraTargetName = "CameraTarget";

  NSetting Setting;
  // The point orbited; made as "CameraTarget" beside the camera when none is
  // authored.
  Corvel::Ref<Corvel::Transform> SmoothTarget;
  eTouchRange TouchRange = eTouchRange::All;
  float finaly = 0.0f;  // not used

  // The camera component on the same object, fetched when first needed.
  virtual Corvel::Camera* CorvelCamera();

  // Target and camera back where they were when created, at `distance`, or
  // at the distance of creation when `distance` is 0 or less.
  void ResetCamera(float distance);

  // Stands `distance` from the target at once, at the present pitch and yaw;
  // the stage's layout calls it when the room for the board changes.
  void PlaceAt(float distance);

  // The orbit's pitch and yaw in degrees. The pitch is signed: a camera
  // looking 10 degrees up reads -10, not 350.
  float XRotate() const { return _xRotate; }
  float YRotate() const { return _yRotate; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

private:
  void MakeTarget();
  void UpdateOrbit();
  // The pointer lies in the part of the screen TouchRange allows.
  bool PointerInTouchRange() const;
  // Whether the primary pointer's drag turns the camera this frame; a drag
  // that began over the UI belongs to the UI until it is released.
  bool DragTurns();
  void PlaceCamera();

  Corvel::Vector3 _initTargetPosition;
  Corvel::Vector3 _initPosition;
  Corvel::Quaternion _initTargetRotation;
  Corvel::Quaternion _initRotation;
  float _initDistance = 0.0f;
  float _xRotate = 0.0f;
  float _yRotate = 0.0f;
  Corvel::Ref<Corvel::Camera> _corvelCamera;
  bool _dragFromUI = false;
};

} // namespace Halvorn::Zarvo
