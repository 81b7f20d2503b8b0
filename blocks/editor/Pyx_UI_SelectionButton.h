#pragma once
// A tab of the palette: it shows its page and hides the others, or shows
// every page when it has none; the palette then opens at its top.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Button;
}
class Pyx_UI_BlocksSelectionViewer;
class Pyx_UI_SelectionPanel;

class Pyx_UI_SelectionButton : public Corvel::Behaviour {
public:
  void ToggleSection();

  Corvel::Ref<Pyx_UI_SelectionPanel> selectionPanel;

protected:
  void Awake() override;
  void Start() override;

private:
  Corvel::Ref<Corvel::Button> _button;
  Corvel::Ref<Pyx_UI_BlocksSelectionViewer> _blocksSelectionViewer;
};
