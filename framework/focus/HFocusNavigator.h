#pragma once
// The keyboard's focus, one per world: Tab and Shift+Tab walk the stops of
// the focus groups that take part (HFocusGroup), Enter or Space activates
// the stop that has the focus, and the arrows and Delete go to its group.
// The ring (HFocusRing) shows once a key has moved the focus and hides at
// the next pointer press, so a pupil with a mouse never sees it.
//
// Frame, in LateUpdate, after every widget has had its Update:
//   1. a pointer press hides the ring;
//   2. a selection that another panel moved this frame is taken over;
//   3. Tab; then, unless a field was being typed into when the frame began
//      (its keys are the field's), Enter, Space, the arrows and Delete;
//   4. the focus leaves a stop that has gone (into a popup that opened, or
//      to the first stop), and the ring is drawn round it.
// Nothing is walked while no key comes and the ring is hidden.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/focus/HFocusGroup.h"
#include "framework/focus/HFocusRing.h"

namespace Corvel {
class SceneObject;
class World;
} // namespace Corvel

namespace Halvorn {

class HFocusNavigator : public Corvel::Behaviour {
public:
  struct Stop {
    HFocusGroup* group = nullptr;
    Corvel::SceneObject* object = nullptr;
  };

  // The navigator of `world`, made when it has none.
  static HFocusNavigator* Ensure(Corvel::World& world);
  // The last one made, while it lives.
  static HFocusNavigator* Instance() { return s_instance.Get(); }

  // The stops that take part now, in Tab order; a roving group gives one.
  std::vector<Stop> Stops() const;
  // Every stop that takes part now, a roving group's all.
  std::vector<Stop> Members() const;
  Corvel::SceneObject* Focused() const { return _focused.Get(); }
  HFocusGroup* FocusedGroup() const { return _group.Get(); }
  bool RingShown() const { return _ring.Shown(); }
  const HFocusRing& Ring() const { return _ring; }
  // The focus and the ring on `stop` of `group`; an input field among the
  // stops is selected, so that typing goes into it.
  void Focus(HFocusGroup* group, Corvel::SceneObject* stop);
  // Whether a modal group (a popup) shows that `object` is not a stop of.
  bool UnderModal(const Corvel::SceneObject* object) const;
  // The next stop (+1) or the one before (-1), round the ends.
  void Step(int direction);

  void Awake() override;
  void LateUpdate() override;

private:
  const std::vector<HFocusGroup*>& Groups() const;
  bool FocusStands() const;
  void Collect(std::vector<Stop>* tabStops, std::vector<Stop>* members) const;
  bool TakeOverMovedSelection();
  void HandleKeys(bool typing, bool tabSpent);
  void Follow();
  void DrawRing();
  static bool TypingIntoAField();

  static inline Corvel::Ref<HFocusNavigator> s_instance;
  Corvel::Ref<Corvel::SceneObject> _focused;
  Corvel::Ref<HFocusGroup> _group;
  Corvel::Ref<Corvel::SceneObject> _selectionSeen;
  bool _shown = false;
  bool _typingSeen = false;
  HFocusRing _ring;
  mutable std::vector<HFocusGroup*> _groups;
  mutable std::uint64_t _groupsVersion = 0;
  mutable bool _groupsKnown = false;
};

} // namespace Halvorn
