#pragma once
// Shows which block the canvas's keys act on: the selected block's own
// headers and bodies (not the blocks nested in it) get a dark outline,
// taken off again when the selection moves or clears. Delete then never
// removes a block the pupil cannot see is chosen.
#include <vector>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Corvel {
class Outline;
}
class Pyx_EditorKeys;

class Pyx_UI_SelectionLook : public Corvel::Behaviour {
public:
  static constexpr Corvel::Color kOutlineColor{0.1f, 0.13f, 0.3f, 1.0f};
  // Canvas units on each side; wide enough to see on a 720p screen.
  static constexpr float kOutlineWidth = 5;

  // The keys on the same object when not set.
  Corvel::Ref<Pyx_EditorKeys> keys;
  I_Pyx_Block* ShownBlock() { return _shown.Get(); }

protected:
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { Show(nullptr); }

private:
  void Show(I_Pyx_Block* block);

  Corvel::Ref<I_Pyx_Block> _shown;
  std::vector<Corvel::Ref<Corvel::Outline>> _outlines;
};
