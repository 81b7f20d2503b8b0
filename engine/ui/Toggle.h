#pragma once
// An on/off switch: a click flips it and raises onValueChanged with the new
// value. Its check mark graphic is shown while on (faded out while off). In a
// toggle group, turning it on turns the others off.
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace Corvel {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
  Event<bool> onValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Graphic* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  ToggleGroup* Group() const { return _group.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;

private:
  void Set(bool value, bool notify);
  void ShowCheck();

  bool _isOn = false;
  Ref<Graphic> _graphic;
  Ref<ToggleGroup> _group;
};

} // namespace Corvel
