#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <mutex>
#include <variant>

namespace Corvel {

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(KeyCode::Count);
constexpr std::size_t kButtonCount = 3;

struct KeyEvent { KeyCode key; bool down; };
struct ButtonEvent { MouseButton button; bool down; };
struct MoveEvent { Vector2 position; };
struct ScrollEvent { Vector2 delta; };
struct TextEvent { std::string text; };
struct CompositionEvent { std::string text; };
struct TouchEvent { int fingerId; TouchPhase phase; Vector2 position; };
struct ReleaseAllEvent {};
using InputEvent = std::variant<KeyEvent, ButtonEvent, MoveEvent, ScrollEvent, TextEvent, CompositionEvent,
                                TouchEvent, ReleaseAllEvent>;

// The mutex guards the queue, the one member that Push touches. Sample changes the rest outside
// the lock.
struct InputState {
  std::mutex mutex;
  std::vector<InputEvent> queue;
  std::vector<TouchEvent> deferredTouches;  // ends of touches that began in the same frame

  // held lasts from press to release; down and up mark changes and are cleared by the next Sample.
  std::bitset<kKeyCount> held, down, up;
  std::bitset<kButtonCount> buttonHeld, buttonDown, buttonUp;
  Vector2 mouse, previousMouse, scroll;
  // text is gathered afresh for each sample, while composition stays until another composition
  // event replaces it.
  std::string text, composition;
  std::vector<Touch> touches;
};

InputState& S() {
  static InputState state;
  return state;
}

// Values past the end, and negative ones, which turn huge in the cast, share the last slot instead
// of indexing outside the bitset.
std::size_t Index(KeyCode key) { return std::min(static_cast<std::size_t>(key), kKeyCount - 1); }
std::size_t Index(MouseButton b) { return std::min(static_cast<std::size_t>(b), kButtonCount - 1); }

void Push(InputEvent e) {
  std::lock_guard lock(S().mutex);
  S().queue.push_back(std::move(e));
}

// Folds one touch event into the list, which holds at most one entry per finger. begunThisFrame
// names the fingers whose press belongs to the current sample, as those must still read as Began
// when the frame starts.
void ApplyTouch(InputState& s, const TouchEvent& e, std::vector<int>& begunThisFrame) {
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
  if (e.phase == TouchPhase::Began) {
    if (it == s.touches.end()) it = s.touches.insert(s.touches.end(), Touch{e.fingerId, e.position, {}, TouchPhase::Began});
    else *it = Touch{e.fingerId, e.position, {}, TouchPhase::Began};
    begunThisFrame.push_back(e.fingerId);
    return;
  }
  if (it == s.touches.end()) return;  // a move or end of a finger we never saw begin
  bool begun = std::find(begunThisFrame.begin(), begunThisFrame.end(), e.fingerId) != begunThisFrame.end();
  if (begun && (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled)) {
    // Report the press this frame and the release in the next one.
    s.deferredTouches.push_back(e);
    return;
  }
  // Adds up over several moves in one frame: x going from 0 to 3 to 5 gives a delta of 5, not 2.
  it->deltaPosition = it->deltaPosition + (e.position - it->position);
  it->position = e.position;
  // A finger that began this frame keeps Began even if it has moved since. A queued Stationary is
  // stored as Moved, so Stationary is set only by Sample.
  if (!begun) it->phase = e.phase == TouchPhase::Stationary ? TouchPhase::Moved : e.phase;
}

// A release of a key or button that went down in this same frame: a quick
// tap (a child's Ctrl+Z, a right-click) that falls between two frames. The
// frame reports the press; the release and every event after it wait for
// the next frame, so each frame sees the events in the order they came and
// a key held under another (Ctrl under Z) is still held when the other goes
// down. A press after a release in one frame stays in it, as a new press.
struct TapCheck {
  const InputState& s;
  bool operator()(const KeyEvent& e) const { return !e.down && s.down[Index(e.key)]; }
  bool operator()(const ButtonEvent& e) const { return !e.down && s.buttonDown[Index(e.button)]; }
  bool operator()(const ReleaseAllEvent&) const { return s.down.any() || s.buttonDown.any(); }
  template <class Other> bool operator()(const Other&) const { return false; }
};

// The visitor that replays queued events on the state, with one overload for each event type.
struct Applier {
  InputState& s;
  std::vector<int>& begun;
  void operator()(const KeyEvent& e) {
    std::size_t i = Index(e.key);
    // Only a change of state counts, so the repeats of a key that stays pressed do not set down
    // again. A press and release queued within one frame set both down and up and leave held
    // false, so a quick tap is still seen.
    if (e.down && !s.held[i]) s.down[i] = true;
    if (!e.down && s.held[i]) s.up[i] = true;
    s.held[i] = e.down;
  }
  void operator()(const ButtonEvent& e) {
    std::size_t i = Index(e.button);
    if (e.down && !s.buttonHeld[i]) s.buttonDown[i] = true;
    if (!e.down && s.buttonHeld[i]) s.buttonUp[i] = true;
    s.buttonHeld[i] = e.down;
  }
  void operator()(const MoveEvent& e) { s.mouse = e.position; }
  void operator()(const ScrollEvent& e) { s.scroll = s.scroll + e.delta; }
  void operator()(const TextEvent& e) { s.text += e.text; }
  void operator()(const CompositionEvent& e) { s.composition = e.text; }
  void operator()(const TouchEvent& e) { ApplyTouch(s, e, begun); }
  void operator()(const ReleaseAllEvent&) {
    // up must take its bits from held before held is cleared. Only keys and buttons are released
    // here; touches are left alone.
    s.up |= s.held;
    s.held.reset();
    s.buttonUp |= s.buttonHeld;
    s.buttonHeld.reset();
  }
};

// Puts events[from...] back at the front of the queue, ahead of whatever
// the backend queued meanwhile.
void DeferToNextFrame(InputState& s, std::vector<InputEvent>& events, std::size_t from) {
  std::lock_guard lock(s.mutex);
  std::vector<InputEvent> later(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(from)),
                                std::make_move_iterator(events.end()));
  later.insert(later.end(), std::make_move_iterator(s.queue.begin()), std::make_move_iterator(s.queue.end()));
  s.queue.swap(later);
}

} // namespace

void Input::Sample() {
  InputState& s = S();
  std::vector<InputEvent> events;
  {
    std::lock_guard lock(s.mutex);
    events.swap(s.queue);
  }
  s.down.reset();
  s.up.reset();
  s.buttonDown.reset();
  s.buttonUp.reset();
  s.scroll = {};
  s.text.clear();
  s.previousMouse = s.mouse;
  // Fingers lifted last frame are gone; the others stand still until moved.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  std::vector<int> begun;
  std::vector<TouchEvent> deferred;
  deferred.swap(s.deferredTouches);
  for (auto& e : deferred) ApplyTouch(s, e, begun);
  Applier apply{s, begun};
  TapCheck endsTap{s};
  for (std::size_t i = 0; i < events.size(); ++i) {
    if (std::visit(endsTap, events[i])) {
      DeferToNextFrame(s, events, i);
      return;
    }
    std::visit(apply, events[i]);
  }
}

// Drops everything at once, queued events included. Unlike QueueReleaseAll it reports no key or
// button as released.
void Input::Reset() {
  InputState& s = S();
  std::lock_guard lock(s.mutex);
  s.queue.clear();
  s.deferredTouches.clear();
  s.held.reset(); s.down.reset(); s.up.reset();
  s.buttonHeld.reset(); s.buttonDown.reset(); s.buttonUp.reset();
  s.mouse = s.previousMouse = s.scroll = {};
  s.text.clear();
  s.composition.clear();
  s.touches.clear();
}

bool Input::HasQueued() {
  std::lock_guard lock(S().mutex);
  return !S().queue.empty();
}

bool Input::GetKey(KeyCode key) { return S().held[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().down[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[Index(key)]; }
bool Input::AnyKey() { return S().held.any() || S().buttonHeld.any(); }
bool Input::AnyKeyDown() { return S().down.any() || S().buttonDown.any(); }
bool Input::GetMouseButton(MouseButton b) { return S().buttonHeld[Index(b)]; }
bool Input::GetMouseButtonDown(MouseButton b) { return S().buttonDown[Index(b)]; }
bool Input::GetMouseButtonUp(MouseButton b) { return S().buttonUp[Index(b)]; }
Vector2 Input::MousePosition() { return S().mouse; }
Vector2 Input::MouseDelta() { return S().mouse - S().previousMouse; }
Vector2 Input::MouseScrollDelta() { return S().scroll; }
int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& touches = S().touches;
  // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
  // callers should check TouchCount first.
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[static_cast<std::size_t>(index)];
}
// The span looks straight into the list, so it must not be kept past the next Sample or Reset.
std::span<const Touch> Input::Touches() { return S().touches; }
const std::string& Input::InputString() { return S().text; }
const std::string& Input::CompositionString() { return S().composition; }

void Input::QueueKey(KeyCode key, bool down) { Push(KeyEvent{key, down}); }
void Input::QueueMouseButton(MouseButton button, bool down) { Push(ButtonEvent{button, down}); }
void Input::QueueMousePosition(Vector2 position) { Push(MoveEvent{position}); }
void Input::QueueScroll(Vector2 delta) { Push(ScrollEvent{delta}); }
void Input::QueueText(std::string utf8) { Push(TextEvent{std::move(utf8)}); }
void Input::QueueComposition(std::string utf8) { Push(CompositionEvent{std::move(utf8)}); }
void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) { Push(TouchEvent{fingerId, phase, position}); }
void Input::QueueReleaseAll() { Push(ReleaseAllEvent{}); }

} // namespace Corvel
