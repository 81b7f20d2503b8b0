#pragma once
// One hit of a UI ray cast: the object whose graphic is under the point, and
// where it lies in the order (topmost first; index 0 is the one on top).
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Corvel {

class Canvas;
class Graphic;
class GraphicRaycaster;
class SceneObject;

struct RaycastResult {
  Ref<SceneObject> object;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;
  GraphicRaycaster* module = nullptr;  // valid during the call that made the result
  int sortingOrder = 0;
  // Draw position inside its canvas; higher draws later, on top.
  int depth = 0;
  int index = 0;
  Vector2 screenPosition;

  bool IsValid() const { return static_cast<bool>(object); }
  SceneObject* Object() const { return object.Get(); }
};

} // namespace Corvel
