#pragma once
// One run of stops in the keyboard's Tab order: a panel, a bar, a popup.
// Its stops are, by default, the interactable selectables (buttons, fields,
// toggles) shown under its object, in hierarchy order, leaving out those of
// a group nested in it; so a button added to a bar later is a stop with no
// change here. A group of another kind lists other things (the blocks of a
// canvas) and takes the keys that mean something to them. Groups come in
// `order`, then hierarchy order.
//
// A modal group (a popup) that shows and has a stop keeps Tab to itself:
// while any does, only such modal groups of the highest order take part.
// A roving group (a canvas of blocks) is one stop in the Tab order: Tab
// comes to the stop it had last (its first at the start), its own keys
// move within it, and the next Tab leaves it.
//
// A group whose panel moves its own selection on Tab and Enter (a sign-in
// form) says so with `ownKeys`: the focus ring then follows the event
// system's selection inside it and leaves those keys to the panel.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class SceneObject;
}

namespace Halvorn {

// The keys a group may give a meaning of its own.
enum class eFocusKey : std::int32_t { Up, Down, Left, Right, Delete };
// What an object under a group is to the Tab order: none, a stop, or a stop
// whose parts are no stops of their own (a picture of a block).
enum class eFocusStop : std::int32_t { No, Yes, Whole };

// Whether a group keeps Tab to itself while it shows.
enum class eFocusKind : std::int32_t { Panel, Popup };

class HFocusGroup : public Corvel::Behaviour {
public:
  // A plain group of `object`'s selectables; the one it has, when it has one.
  static HFocusGroup* AddTo(Corvel::SceneObject* object, int order, eFocusKind kind);

  int order = 0;
  bool modal = false;
  bool ownKeys = false;
  bool roving = false;
  // The stop of this group that had the focus last.
  Corvel::Ref<Corvel::SceneObject> lastFocused;

  // Whether the group takes part now: it is active, and no canvas group
  // above it has folded it away.
  virtual bool Shows() const;
  // Its stops, in Tab order: the objects under it that StopKind takes.
  virtual void CollectStops(std::vector<Corvel::SceneObject*>& stops);
  // An interactable selectable is a stop.
  virtual eFocusStop StopKind(const Corvel::SceneObject& object) const;
  // Enter or Space on `stop`: a button is pressed, a toggle flipped, a
  // field starts taking typing. False when nothing happened.
  virtual bool Activate(Corvel::SceneObject* stop);
  // An arrow or Delete on `stop`: the stop that has the focus afterwards
  // (`stop` itself when the key means nothing here; null hides the ring).
  virtual Corvel::SceneObject* OnKey(Corvel::SceneObject* stop, eFocusKey key);
  // The focus has come to `stop`, by Tab or by a key of this group.
  virtual void OnFocused(Corvel::SceneObject* /*stop*/) {}
  // The focus has gone from `stop` to another group's stop.
  virtual void OnBlurred(Corvel::SceneObject* /*stop*/) {}

  // The stops shown under `root`, `root` included, not under a nested group.
  void CollectUnder(Corvel::SceneObject* root, std::vector<Corvel::SceneObject*>& stops) const;

  void OnEnable() override;
};

} // namespace Halvorn
