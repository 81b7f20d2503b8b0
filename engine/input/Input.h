#pragma once
// Input state as behaviours read it during a frame. A backend (the desktop
// window, or a test) queues events at any time; the frame step samples them
// once at its start, so every behaviour of a frame sees the same state.
// Screen positions are pixels with the origin at the bottom-left, y up.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Corvel {

enum class MouseButton : std::int32_t { Left = 0, Right = 1, Middle = 2 };
enum class TouchPhase : std::int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();

  static bool GetMouseButton(MouseButton button);
  static bool GetMouseButtonDown(MouseButton button);
  static bool GetMouseButtonUp(MouseButton button);
  static Vector2 MousePosition();
  static Vector2 MouseDelta();
  static Vector2 MouseScrollDelta();

  static int TouchCount();
  static Touch GetTouch(int index);
  static std::span<const Touch> Touches();

  // Text typed during the last frame (UTF-8), and the IME text being composed.
  static const std::string& InputString();
  static const std::string& CompositionString();

  // ----- backend side
  static void QueueKey(KeyCode key, bool down);
  static void QueueMouseButton(MouseButton button, bool down);
  static void QueueMousePosition(Vector2 position);
  static void QueueScroll(Vector2 delta);
  static void QueueText(std::string utf8);
  static void QueueComposition(std::string utf8);
  static void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
  // Releases every held key and button, as when the window loses focus.
  static void QueueReleaseAll();

  static void Sample();
  static void Reset();
  // Events waiting for the next frame's sample (a quick tap's release is
  // held over to the frame after its press).
  static bool HasQueued();
};

} // namespace Corvel
