#include "blocks/editor/Pyx_BlockSpots.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"

void Pyx_SpotBlockInput::Awake() {
  Pyx_BlockSpot::Awake();
  _outline = GetComponent<Corvel::Outline>();
  // Shown only while a dragged operation would land here.
  SetOutlineActive(false);
}

void Pyx_SpotBlockInput::SetOutlineActive(bool active) {
  if (_outline) _outline->SetEnabled(active);
}
