#pragma once
// Settings for a whole subtree of UI: an alpha multiplied into everything
// drawn below it, whether its selectables take input, and whether it takes
// ray casts at all. Nested groups combine: alphas multiply, and any group
// that says no wins.
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class SceneObject;

class CanvasGroup : public UiBehaviour {
public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

  // Whether every enabled group on `object` and above it lets it take input.
  static bool AllowsInteraction(const SceneObject& object);
  // The product of the alphas of the enabled groups on `object` and above.
  static float CombinedAlpha(const SceneObject& object);

private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

} // namespace Corvel
