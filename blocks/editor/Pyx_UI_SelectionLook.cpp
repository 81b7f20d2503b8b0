#include "blocks/editor/Pyx_UI_SelectionLook.h"

#include "blocks/editor/Pyx_EditorKeys.h"
#include "engine/core/SceneObject.h"

void Pyx_UI_SelectionLook::Start() {
  if (!keys) keys = GetComponent<Pyx_EditorKeys>();
}

// After the keys' update: a press of this frame shows in this frame's picture.
void Pyx_UI_SelectionLook::LateUpdate() {
  I_Pyx_Block* selected = keys ? keys->SelectedBlock() : nullptr;
  if (selected && (!selected->Transform() || selected->Transform()->Owner()->IsDestroyRequested())) selected = nullptr;
  if (selected != _shown.Get()) Show(selected);
}

void Pyx_UI_SelectionLook::Show(I_Pyx_Block* block) {
  Pyx_BlockOutline::Hide(_outlines);
  _shown = block;
  if (block) _outlines = Pyx_BlockOutline::Show(*block, ePyx_BlockOutline::Selection);
}
