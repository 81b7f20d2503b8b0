#pragma once
// The pointer as the framework sees it: sampled once per frame from the
// engine's input (the first touch while fingers are down, otherwise the
// mouse), with its position, its movement since the previous frame and the
// global touch events. Per frame, with the pointer on screen:
//   press    → OnTouchDown
//   held and moved → OnTouchDrag
//   release  → OnTouchUp, then OnTouchClick when it is where the press was.
// Off screen the movement is zero and no event fires, a release included.
// One instance is placed by the scene's author; the static reads go through
// it and read zero (or false) without it. Main thread only.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Halvorn {

class HInputSystem : public Corvel::Behaviour {
public:
  using Vector3 = Corvel::Vector3;
  // A release this close (squared pixels) to the press is a click.
  static constexpr float kClickSqrDistance = 9.9999994e-11f;

  // Set when the input system is created; null before, and once it is gone.
  static HInputSystem* Instance() { return _instance.Get(); }

  // Screen pixels, origin bottom-left.
  static Vector3 MousePosition();
  // Since the previous frame; zero while the pointer is off screen.
  static Vector3 MouseMovement();
  // The input system's object is active and the behaviour enabled.
  static bool IsActive();
  static bool IsMouseMoved();
  static bool IsPointerOverUI();
  // A UI ray cast at `touchPos` through the current event system hits something.
  static bool IsPointerOverUIObject(Vector3 touchPos);
  // The wheel's vertical movement this frame; 0 while inactive.
  static float MouseScroll();

  Vector3 MouseDownPosition() const { return _mouseDownPosition; }
  Vector3 PrevMouseDownPosition() const { return _prevMouseDownPosition; }

protected:
  void Awake() override;
  void Update() override;

private:
  struct Pointer {
    Vector3 position;
    bool down = false;
    bool held = false;
    bool up = false;
  };

  Pointer ReadPointer();
  void TouchStep(const Pointer& pointer);
  static bool IsOffScreen(Vector3 position);

  static inline Corvel::Ref<HInputSystem> _instance;

  Vector3 _mousePosition;
  Vector3 _mouseMovement;
  Vector3 _mouseDownPosition;
  Vector3 _prevMouseDownPosition;
  // A lifted finger stays the pointer, where it left the screen, until the
  // mouse itself moves or clicks.
  bool _touchPointer = false;
  Corvel::Vector2 _lastTouchPosition;
};

} // namespace Halvorn
