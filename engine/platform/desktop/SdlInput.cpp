/*
 * Sorts each SDL event by type, converts its position through the shared mapping and queues the
 * result on Input. Mouse and key events pass straight through, while finger events go by way of a
 * table that pairs SDL's finger ids with small indices. An entry is made when a finger goes down
 * and dropped when it lifts or when ReleaseAll cancels it, so moves and lifts of a finger not in
 * the table are ignored.
 */
#include "engine/platform/desktop/SdlInput.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/desktop/KeyMap.h"

namespace Corvel::Desktop {

namespace {

// Leaves `out` untouched and returns false for further buttons, such as the side ones; Handle then
// queues only the position.
bool ToButton(Uint8 sdlButton, MouseButton& out) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
  }
}

} // namespace

bool SdlInput::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key sends repeated key-downs; only the first reaches the queue, though the repeats
      // still count as handled.
      if (event.key.repeat) return true;
      KeyCode key = ToKeyCode(event.key.keysym.sym);
      if (key != KeyCode::None) Input::QueueKey(key, event.type == SDL_KEYDOWN);
      return true;
    }
    case SDL_MOUSEMOTION:
      // Touches already arrive as touches; SDL's mouse copies of them would press twice.
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      Input::QueueMousePosition(_mapping.FromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      // The position goes in before the button, so the press is queued after the place it
      // happened, even if no motion event came first.
      Input::QueueMousePosition(_mapping.FromWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      MouseButton button{};
      if (ToButton(event.button.button, button)) Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // SDL reports flipped wheels with the sign reversed, so a preciseY of 1 is queued as -1 to
      // undo it.
      float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::QueueScroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
      return true;
    }
    case SDL_TEXTINPUT:
      // The composed syllable is committed: nothing is being composed any more.
      Input::QueueComposition("");
      Input::QueueText(event.text.text);
      return true;
    case SDL_TEXTEDITING:
      Input::QueueComposition(event.edit.text);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, event.type);
      return true;
    default:
      return false;
  }
}

void SdlInput::ReleaseAll() {
  Input::QueueReleaseAll();
  // Canceled touches carry a zero position. Clearing the table afterwards means a late lift of one
  // of these fingers finds no index and is dropped.
  for (const auto& [finger, index] : _fingers) Input::QueueTouch(index, TouchPhase::Canceled, {});
  _fingers.clear();
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
  Vector2 position = _mapping.FromNormalized(finger.x, finger.y);
  if (type == SDL_FINGERDOWN) {
    Input::QueueTouch(FingerIndex(finger.fingerId, true), TouchPhase::Began, position);
    return;
  }
  int index = FingerIndex(finger.fingerId, false);
  if (index < 0) return;
  if (type == SDL_FINGERMOTION) {
    Input::QueueTouch(index, TouchPhase::Moved, position);
    return;
  }
  // The index is freed only after Ended is queued, so a new finger can't take it before the old
  // touch is over.
  Input::QueueTouch(index, TouchPhase::Ended, position);
  ForgetFinger(finger.fingerId);
}

// The lowest id no finger holds, the way touch screens number fingers.
int SdlInput::FingerIndex(SDL_FingerID finger, bool begin) {
  for (const auto& [known, index] : _fingers) {
    if (known == finger) return index;
  }
  if (!begin) return -1;
  // If fingers hold 0, 1 and 2 and the one with 1 lifts, the next finger down gets 1 again, not 3.
  int index = 0;
  while (std::any_of(_fingers.begin(), _fingers.end(), [&](const auto& f) { return f.second == index; })) ++index;
  _fingers.emplace_back(finger, index);
  return index;
}

void SdlInput::ForgetFinger(SDL_FingerID finger) {
  std::erase_if(_fingers, [&](const auto& f) { return f.first == finger; });
}

} // namespace Corvel::Desktop
