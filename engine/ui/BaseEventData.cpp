/*
 * Reads the selection live from the event system instead of storing it.
 */
#include "engine/ui/BaseEventData.h"

#include "engine/ui/EventSystem.h"

namespace Corvel {

SceneObject* BaseEventData::SelectedObject() const {
  return eventSystem ? eventSystem->CurrentSelectedObject() : nullptr;
}

} // namespace Corvel
