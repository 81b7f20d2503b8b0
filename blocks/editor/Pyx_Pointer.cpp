/*
 * Writes the mouse x and y straight into the transform's position, without converting for canvas
 * scale.
 */
#include "blocks/editor/Pyx_Pointer.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void Pyx_Pointer::MoveToPointer() {
  Corvel::Vector2 mouse = Corvel::Input::MousePosition();
  Corvel::Transform* transform = GetTransform();
  transform->SetPosition({mouse.x, mouse.y, transform->Position().z});
}
