/*
 * Filters the panel's TabOrder down to parts that are active and interactable; without a panel it
 * adds no stops.
 */
#include "net/LogInPanelFocus.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "net/LogInPanel.h"

void LogInPanelFocus::CollectStops(std::vector<Corvel::SceneObject*>& stops) {
  if (!panel) return;
  for (Corvel::Selectable* part : panel->TabOrder()) {
    if (part->Owner()->ActiveInHierarchy() && part->IsInteractable()) stops.push_back(part->Owner());
  }
}
