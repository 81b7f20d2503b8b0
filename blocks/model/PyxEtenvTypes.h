#pragma once
// The block engine's events, raised through Pyx_EventsManager. The editor
// raises the drag events; the run controls raise play and stop; the
// variables manager raises the variable events.
#include <cstdint>

enum class PyxEtenvTypes : std::int32_t {
  OnPlay = 0,
  OnStop = 1,
  OnDrag = 2,
  OnPointerUpEnd = 3,
  OnAnyVariableValueChanged = 4,
  OnAnyVariableAddedOrRemoved = 5,
};
