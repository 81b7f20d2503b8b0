/*
 * Turns mouse and touch input into pointer events for scene objects, and holds the current
 * selection. In each Update the system that Current picks serves the selected object, then the
 * mouse, then the touches. A pointer's PointerEventData is kept in _pointers under its id from
 * frame to frame; it is given a position and a raycast result first, and the press, move, drag and
 * release steps then work from those. Press records the objects that ProcessDrag and Release later
 * notify or compare with, so these steps depend on its having run.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace Corvel {

namespace {

// One list for all worlds, in the order in which the systems were enabled; Current filters it by
// world.
std::vector<Ref<EventSystem>>& Registry() {
  static std::vector<Ref<EventSystem>> systems;
  return systems;
}

// Runs parallel to kButtonIds. Left must stay first, because ProcessMouse treats index 0 as the
// pointer that raycasts, hovers and scrolls.
constexpr MouseButton kButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle};
constexpr int kButtonIds[] = {PointerEventData::kMouseLeftId, PointerEventData::kMouseRightId,
                              PointerEventData::kMouseMiddleId};

// Finds the nearest object that holds both, which may be one of the two. Two buttons in a panel
// give the panel, a panel and its own button give the panel again, and objects in separate trees
// give null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
  if (!a || !b) return nullptr;
  for (SceneObject* o = a; o; o = o->Parent()) {
    if (b == o || b->IsDescendantOf(o)) return o;
  }
  return nullptr;
}

bool MouseTouched() {
  bool buttons = false;
  // The release is checked as well, since the button no longer counts as held by then.
  for (MouseButton b : kButtons) buttons = buttons || Input::GetMouseButton(b) || Input::GetMouseButtonUp(b);
  return buttons || Input::MouseDelta() != Vector2::Zero() || Input::MouseScrollDelta() != Vector2::Zero();
}

} // namespace

EventSystem* EventSystem::Current() {
  if (!World::HasCurrent()) return nullptr;
  World& world = World::Current();
  auto& systems = Registry();
  std::erase_if(systems, [](const Ref<EventSystem>& ref) { return !ref; });
  // Searched from the back, so the system enabled last in this world wins; when it is disabled,
  // the one enabled before it takes over.
  for (auto it = systems.rbegin(); it != systems.rend(); ++it) {
    EventSystem* system = it->Get();
    if (system && system->Owner() && &system->Owner()->GetWorld() == &world) return system;
  }
  return nullptr;
}

void EventSystem::OnEnable() {
  UiBehaviour::OnEnable();
  Registry().emplace_back(this);
}

void EventSystem::OnDisable() {
  UiBehaviour::OnDisable();
  std::erase_if(Registry(), [this](const Ref<EventSystem>& ref) { return !ref || ref.Get() == this; });
  // Sent before the pointers are dropped, so that hovered objects still hear the exit.
  for (auto& [id, data] : _pointers) HandlePointerExitAndEnter(*data, nullptr);
  _pointers.clear();
}

void EventSystem::Update() {
  // With several systems enabled in one world, only one may read the input, or handlers would get
  // the same event more than once.
  if (Current() != this) return;
  SendUpdateSelected();
  ProcessMouse();
  ProcessTouches();
}

// ----- selection

void EventSystem::SetSelectedGameObject(SceneObject* object) {
  BaseEventData data(this);
  SetSelectedGameObject(object, data);
}

void EventSystem::SetSelectedGameObject(SceneObject* object, BaseEventData& eventData) {
  // Refuses a handler of OnDeselect or OnSelect that tries to change the selection again while
  // this change is still under way.
  if (_selecting) {
    Log::Error("EventSystem.SetSelectedGameObject: '{0}' cannot be selected while a selection is being changed.",
               object ? object->Name() : std::string("none"));
    return;
  }
  if (object == _selected.Get()) return;
  _selecting = true;
  ExecuteEvents::Execute(_selected.Get(), eventData, &IDeselectHandler::OnDeselect);
  // Moved between the two calls: OnDeselect still finds the old object selected, OnSelect already
  // finds the new one.
  _selected.Reset(object);
  ExecuteEvents::Execute(object, eventData, &ISelectHandler::OnSelect);
  _selecting = false;
}

void EventSystem::DeselectIfSelectionChanged(SceneObject* hit, BaseEventData& eventData) {
  SceneObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(hit);
  // A press on a child of the selected object resolves to that same object and keeps the
  // selection. Anything else clears it; selecting the new object is left to the handlers of the
  // press.
  if (selectable != _selected.Get()) SetSelectedGameObject(nullptr, eventData);
}

void EventSystem::SendUpdateSelected() {
  if (!_selected) return;
  BaseEventData data(this);
  ExecuteEvents::Execute(_selected.Get(), data, &IUpdateSelectedHandler::OnUpdateSelected);
}

// ----- queries

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  return data && data->pointerEnter;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : it->second.get();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  return GraphicRaycaster::RaycastAll(Owner()->GetWorld(), screenPoint);
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& out) const {
  std::vector<RaycastResult> hits = RaycastAll(eventData.position);
  // Appends, so results already in the vector stay in front.
  out.insert(out.end(), hits.begin(), hits.end());
}

PointerEventData& EventSystem::PointerData(int pointerId, MouseButton button) {
  // The map holds pointers to the data, so a reference returned earlier stays valid when another
  // id is added; ProcessMouse relies on this.
  auto& slot = _pointers[pointerId];
  if (!slot) {
    slot = std::make_unique<PointerEventData>(this);
    slot->pointerId = pointerId;
  }
  slot->button = button;
  return *slot;
}

void EventSystem::Raycast(PointerEventData& data) {
  std::vector<RaycastResult> hits = RaycastAll(data.position);
  // The result is replaced even when nothing was hit, so no object from an earlier frame lingers.
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// ----- devices

// The mouse joins once it has been used, so a game played by touch alone
// never hears of a pointer parked at the corner.
void EventSystem::ProcessMouse() {
  _mouseSeen = _mouseSeen || MouseTouched();
  if (!_mouseSeen) return;
  PointerEventData& left = PointerData(PointerEventData::kMouseLeftId, MouseButton::Left);
  Vector2 position = Input::MousePosition();
  // Must come before the position is overwritten, as it needs last frame's value.
  left.delta = position - left.position;
  left.position = position;
  left.scrollDelta = Input::MouseScrollDelta();
  Raycast(left);
  PointerEventData* data[3] = {&left, nullptr, nullptr};
  for (int i = 1; i < 3; ++i) {
    data[i] = &PointerData(kButtonIds[i], kButtons[i]);
    data[i]->position = left.position;
    data[i]->delta = left.delta;
    data[i]->scrollDelta = Vector2::Zero();
    // The buttons share one cursor, so the left pointer's raycast serves all three.
    data[i]->pointerCurrentRaycast = left.pointerCurrentRaycast;
  }
  // Hovering is tracked on the left pointer alone; otherwise an object would hear enter and exit
  // once per button.
  ProcessMove(left);
  // Presses, drags and releases run as separate passes, so a button that goes down and up within
  // one frame is still pressed before it is released.
  for (int i = 0; i < 3; ++i) {
    if (Input::GetMouseButtonDown(kButtons[i])) Press(*data[i]);
  }
  for (int i = 0; i < 3; ++i) ProcessDrag(*data[i]);
  for (int i = 0; i < 3; ++i) {
    if (Input::GetMouseButtonUp(kButtons[i])) Release(*data[i]);
  }
  if (left.IsScrolling()) {
    left.Reset();
    ExecuteEvents::ExecuteHierarchy(left.pointerCurrentRaycast.Object(), left, &IScrollHandler::OnScroll);
  }
}

void EventSystem::ProcessTouches() {
  std::vector<int> present;
  for (const Touch& touch : Input::Touches()) {
    present.push_back(touch.fingerId);
    PointerEventData& data = PointerData(touch.fingerId, MouseButton::Left);
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // A new finger has no earlier position to compare with. A touch beginning at (300, 200)
    // reports no movement, and at (310, 200) in the next frame it reports (10, 0).
    data.delta = pressed ? Vector2::Zero() : touch.position - data.position;
    data.position = touch.position;
    data.scrollDelta = Vector2::Zero();
    Raycast(data);
    // Comes before ProcessMove, unlike for the mouse: Press sends a touch its enter events itself,
    // and ProcessMove then finds nothing changed.
    if (pressed) Press(data);
    ProcessMove(data);
    ProcessDrag(data);
    if (released) {
      Release(data);
      // Drops the finger's data, so a later touch with the same id starts afresh. The reference to
      // it must not be used after this.
      _pointers.erase(touch.fingerId);
    }
  }
  // Fingers that vanished without an end (the input was reset) leave quietly.
  for (auto it = _pointers.begin(); it != _pointers.end();) {
    // Ids below 0 are left alone, so this pass can only drop fingers.
    bool gone = it->first >= 0 && std::find(present.begin(), present.end(), it->first) == present.end();
    if (gone) HandlePointerExitAndEnter(*it->second, nullptr);
    it = gone ? _pointers.erase(it) : std::next(it);
  }
}

// ----- pointer steps

void EventSystem::Press(PointerEventData& data) {
  SceneObject* hit = data.pointerCurrentRaycast.Object();
  data.Reset();
  data.eligibleForClick = true;
  data.delta = Vector2::Zero();
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;
  // Runs before the pointer-down event, so a handler that selects its own object there does not
  // have that selection cleared again.
  DeselectIfSelectionChanged(hit, data);
  if (data.IsTouch() && data.pointerEnter.Get() != hit) HandlePointerExitAndEnter(data, hit);
  SceneObject* press = ExecuteEvents::ExecuteHierarchy(hit, data, &IPointerDownHandler::OnPointerDown);
  // When nothing handles the press itself, the click handler is remembered instead, so that
  // Release can still match it and send the click.
  if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  double now = Time::unscaledTime();
  // Counts quick presses on the same object as 1, 2, 3 and so on. Another object, no object or too
  // long a pause starts again at 1. The time is taken at each press, so the limit applies between
  // neighbouring presses, and unscaled time keeps it independent of the game's time scale.
  bool again = press && press == data.lastPress.Get() && now - data.clickTime < kDoubleClickSeconds;
  data.clickCount = again ? data.clickCount + 1 : 1;
  data.clickTime = now;
  data.pointerPress.Reset(press);
  data.lastPress.Reset(press);
  data.rawPointerPress.Reset(hit);
  // May be an ancestor of the pressed object, such as a scrolling list around a button;
  // ProcessDrag deals with the two being different.
  data.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
  if (data.pointerDrag) {
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
}

void EventSystem::Release(PointerEventData& data) {
  SceneObject* hit = data.pointerCurrentRaycast.Object();
  ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
  SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // A click needs the press and the release to lead to the same handler, with no drag between
  // them. Letting go elsewhere gives the pressed object its pointer-up but no click.
  if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(clickHandler, data, &IPointerClickHandler::OnPointerClick);
  }
  bool dragged = data.pointerDrag && data.dragging;
  // The drop comes before the end of the drag, while pointerDrag is still set, so the receiving
  // object can see what was dragged.
  if (dragged) ExecuteEvents::ExecuteHierarchy(hit, data, &IDropHandler::OnDrop);
  data.eligibleForClick = false;
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();
  if (dragged) ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag.Reset();
  // A lifted finger no longer hovers over anything, whereas the mouse stays where it is.
  if (data.IsTouch()) HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessMove(PointerEventData& data) {
  HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.Object());
}

bool EventSystem::ShouldStartDrag(const PointerEventData& data) const {
  auto threshold = static_cast<float>(_dragThreshold);
  // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
  // and just starts the drag. The distance is taken from the press position, so slow movement adds
  // up over frames.
  return !data.useDragThreshold || (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.pointerDrag || !data.IsPointerMoving()) return;
  if (!data.dragging && ShouldStartDrag(data)) {
    // OnBeginDrag runs while dragging is still false, and the first OnDrag follows in the same
    // frame.
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
    data.dragging = true;
    data.eligibleForClick = false;  // a block let go after a drag was moved, not clicked
  }
  if (!data.dragging) return;
  // The drag takes the pointer away from a pressed object that is not the
  // one being dragged (a button in a scrolling list).
  if (data.pointerPress.Get() != data.pointerDrag.Get()) {
    // Sent now because pointerPress is cleared just below, which leaves Release nothing to notify.
    ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
  }
  ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

// Exit goes to every object the pointer left, enter to every object it
// entered, stopping at the deepest object that holds both positions.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
  // Also taken when the entered object has gone while the pointer was over it. The hovered list
  // then still names its surviving ancestors, which get their exit here before the new chain is
  // entered.
  if (!newEnter || !data.pointerEnter) {
    std::vector<Ref<SceneObject>> hovered;
    // Moved out first, so the loop walks a list that handlers cannot change through data.
    hovered.swap(data.hovered);
    for (const Ref<SceneObject>& ref : hovered) {
      ExecuteEvents::Execute(ref.Get(), data, &IPointerExitHandler::OnPointerExit);
    }
    if (!newEnter) {
      data.pointerEnter.Reset();
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;
  // Going from one button to another in the same panel, the first hears exit and the second enter,
  // while the panel hears neither. Without a previous object this is null, and the whole chain up
  // to the root is entered.
  SceneObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
  for (SceneObject* o = data.pointerEnter.Get(); o && o != common; o = o->Parent()) {
    ExecuteEvents::Execute(o, data, &IPointerExitHandler::OnPointerExit);
    std::erase_if(data.hovered, [o](const Ref<SceneObject>& ref) { return !ref || ref.Get() == o; });
  }
  // Set before the enter events, so their handlers already see the new object as the one under the
  // pointer.
  data.pointerEnter.Reset(newEnter);
  for (SceneObject* o = newEnter; o && o != common; o = o->Parent()) {
    ExecuteEvents::Execute(o, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.emplace_back(o);
  }
}

} // namespace Corvel
