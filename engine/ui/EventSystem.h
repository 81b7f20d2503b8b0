#pragma once
// The UI's input hub, one per scene. Each frame, in its Update, it reads the
// pointer devices from Input (the mouse as pointers -1, -2, -3 for its left,
// right and middle buttons; every finger by its touch id), ray casts under
// each pointer, and sends pointer enter, exit, down, up, click, begin drag,
// drag, end drag, drop and scroll events to the handlers (EventHandlers.h).
// A press goes to the nearest handler among the hit object and its
// ancestors; a drag starts only after the pointer moved the drag threshold
// away from where it was pressed, and a click comes only from a release over
// the object that took the press, with no drag in between. It also keeps the
// current selection: set by code or by a press on a selectable, cleared by a
// press elsewhere. The selection hears OnUpdateSelected every frame first,
// which is where an input field types.
//
// Frame order per pointer: moves (enter and exit), press, drag, release;
// then scrolling for the mouse. A drag, once started, rules out the click.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class SceneObject;

class EventSystem : public UiBehaviour {
public:
  static constexpr int kDefaultDragThreshold = 10;
  // Two presses closer than this in time count as a double click.
  static constexpr double kDoubleClickSeconds = 0.3;

  // The enabled event system of the current world that was enabled last.
  static EventSystem* Current();

  int PixelDragThreshold() const { return _dragThreshold; }
  void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels; }

  SceneObject* CurrentSelectedObject() const { return _selected.Get(); }
  // Deselects the old selection and selects the new one (either may be null).
  void SetSelectedGameObject(SceneObject* object);
  void SetSelectedGameObject(SceneObject* object, BaseEventData& eventData);
  bool AlreadySelecting() const { return _selecting; }

  // Whether the pointer is over a ray-cast target (the mouse by default).
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseLeftId) const;
  // Every hit at a screen point, topmost first.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& out) const;

  // The tracked data of a pointer, or null when it is not down or known.
  const PointerEventData* GetPointerData(int pointerId) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  PointerEventData& PointerData(int pointerId, MouseButton button);
  void SendUpdateSelected();
  void ProcessMouse();
  void ProcessMouseButton(PointerEventData& data, MouseButton button);
  void ProcessTouches();
  void Raycast(PointerEventData& data);
  void Press(PointerEventData& data);
  void Release(PointerEventData& data);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
  void DeselectIfSelectionChanged(SceneObject* hit, BaseEventData& eventData);
  bool ShouldStartDrag(const PointerEventData& data) const;

  int _dragThreshold = kDefaultDragThreshold;
  Ref<SceneObject> _selected;
  bool _selecting = false;
  bool _mouseSeen = false;
  std::map<int, std::unique_ptr<PointerEventData>> _pointers;
};

} // namespace Corvel
