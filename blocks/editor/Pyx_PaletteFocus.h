#pragma once
// The palette in the keyboard's Tab order: its tabs, the entries of the
// page that shows (each a stop of its own, scrolled into view when it gets
// the focus), and the new-variable panel's parts. Enter on an entry puts
// its block on the canvas as a drop would, under the canvas's current
// block (Pyx_CanvasFocus::Current):
//   the inside of a body        first in that body
//   a trigger (the start block) first in its script
//   any other block             right after it
//   nothing                     last in the start block's script
// An operation goes into the current input instead, and a trigger lies
// free below the canvas's blocks. The level's block budget and its
// largest number hold as for a drag, nothing is put while the program runs,
// and the new block becomes the canvas's current one, so that Enter after
// Enter builds a script top to bottom. The program re-reads itself on the
// next frame, once the new block has started.
#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/focus/HFocusGroup.h"

class Pyx_CanvasFocus;
class Pyx_ExecutionManager;
class Pyx_ProgrammingEnv;

class Pyx_PaletteFocus : public Halvorn::HFocusGroup {
public:
  // Puts the block of `entry` on the canvas; the new block, or null when
  // it was refused.
  Corvel::SceneObject* Put(Corvel::SceneObject* entry);

  Halvorn::eFocusStop StopKind(const Corvel::SceneObject& object) const override;
  bool Activate(Corvel::SceneObject* stop) override;
  void OnFocused(Corvel::SceneObject* stop) override;

  Corvel::Ref<Pyx_CanvasFocus> canvas;
  Corvel::Ref<Pyx_ExecutionManager> execution;

protected:
  void Update() override;

private:
  bool Place(Corvel::SceneObject* block, Pyx_ProgrammingEnv& env);
  bool PlaceTrigger(Corvel::SceneObject* block, Pyx_ProgrammingEnv& env);
  bool PlaceOperation(Corvel::SceneObject* block);

  bool _dropPending = false;
  std::uint64_t _putFrame = 0;
};
