#include "blocks/editor/Pyx_GhostBlock.h"

#include "blocks/editor/I_Pyx_Drag.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "engine/core/SceneObject.h"

void Pyx_GhostBlock::Awake() {
  _layout = GetComponent<I_Pyx_BlockLayout>();
  _blocksStack = GetComponent<I_Pyx_BlocksStack>();
  _drag = GetComponent<I_Pyx_Drag>();
  Corvel::SceneObject* parent = Owner()->Parent();
  _parentSection = parent ? parent->GetComponentInParent<I_Pyx_BlockSection>() : nullptr;
}
