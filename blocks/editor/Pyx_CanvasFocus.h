#pragma once
// The coding canvas in the keyboard's Tab order, one stop in it (a roving
// group): Tab comes to the block focused last. Its stops, in reading
// order: every block, the inside of every body that is not a trigger's
// (where a block goes first into a repeat), and the inputs of the blocks'
// headers. Up and Down walk the blocks and the insides, Right goes into
// the focused block's inputs and on through them, Left comes back out;
// Delete removes the focused block, and Enter opens its menu (on a
// dropdown input, its list, whose keys are HDropdownFocus's). A stop out
// of sight is scrolled into view. The block (or inside, or input) focused
// last is the one the palette's Enter puts a block under, after the focus
// has moved on.
#include "engine/core/Ref.h"
#include "framework/focus/HFocusGroup.h"

class Pyx_EditorKeys;
class Pyx_UI_ContextMenuManager;

class Pyx_CanvasFocus : public Halvorn::HFocusGroup {
public:
  Pyx_CanvasFocus() { roving = true; }

  // The stop focused last while it is still on the canvas; null otherwise.
  Corvel::SceneObject* Current() const;
  void SetCurrent(Corvel::SceneObject* stop) { lastFocused = stop; }

  // What an object of the canvas is: a block, the inside of a body, or
  // neither.
  static bool IsBlock(const Corvel::SceneObject& object);
  static bool IsInside(const Corvel::SceneObject& object);

  Halvorn::eFocusStop StopKind(const Corvel::SceneObject& object) const override;
  bool Activate(Corvel::SceneObject* stop) override;
  Corvel::SceneObject* OnKey(Corvel::SceneObject* stop, Halvorn::eFocusKey key) override;
  void OnFocused(Corvel::SceneObject* stop) override;
  void OnBlurred(Corvel::SceneObject* stop) override;

  // The keys whose selected block follows the focus, and the menus Enter opens.
  Corvel::Ref<Pyx_EditorKeys> keys;
  Corvel::Ref<Pyx_UI_ContextMenuManager> menus;

private:
  Corvel::SceneObject* Walk(Corvel::SceneObject* stop, int direction);
  Corvel::SceneObject* Inputs(Corvel::SceneObject* stop, int direction);
  Corvel::SceneObject* Delete(Corvel::SceneObject* block);
};
