#pragma once
// The sign-in panel in the keyboard's Tab order: a popup whose stops are
// the panel's own Tab order, and whose Tab and Enter the panel answers
// itself; the ring follows its selection.
#include "engine/core/Ref.h"
#include "framework/focus/HFocusGroup.h"

class LogInPanel;

class LogInPanelFocus : public Halvorn::HFocusGroup {
public:
  LogInPanelFocus() {
    modal = true;
    ownKeys = true;
  }

  void CollectStops(std::vector<Corvel::SceneObject*>& stops) override;

  Corvel::Ref<LogInPanel> panel;
};
