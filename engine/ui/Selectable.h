#pragma once
// Base of the widgets a pupil presses: it knows whether it may take input
// (its own flag and every canvas group above), tracks hover, press and
// selection from pointer events, and tints its target graphic by state. A
// press selects it in the event system. Tints apply at once; there is no
// fade between states.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

class Graphic;

enum class SelectionState : std::int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };
enum class SelectableTransition : std::int32_t { None = 0, ColorTint = 1 };

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1.0f};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1.0f;

  Color For(SelectionState state) const;
};

class Selectable : public UiBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value);
  // Its own flag, its enabled state and every canvas group above agree.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  SelectableTransition Transition() const { return _transition; }
  void SetTransition(SelectableTransition transition);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);

  SelectionState CurrentSelectionState() const;
  bool IsPointerInside() const { return _pointerInside; }
  bool IsPointerDown() const { return _pointerDown; }
  bool HasSelection() const { return _hasSelection; }
  // Makes this the event system's current selection.
  void Select();

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

protected:
  // Shows the current state on the target graphic.
  void EvaluateAndTransition();
  virtual void DoStateTransition(SelectionState state);

private:
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
  SelectableTransition _transition = SelectableTransition::ColorTint;
  ColorBlock _colors;
  bool _pointerInside = false;
  bool _pointerDown = false;
  bool _hasSelection = false;
};

} // namespace Corvel
