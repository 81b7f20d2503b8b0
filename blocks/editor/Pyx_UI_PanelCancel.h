#pragma once
// The full-screen catcher under an open context menu: a press on it closes
// the menu without acting on anything.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

class Pyx_UI_PanelCancel : public Corvel::Behaviour, public Corvel::IPointerDownHandler {
public:
  void OnPointerDown(Corvel::PointerEventData& eventData) override;
};
