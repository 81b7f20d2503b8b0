#include "blocks/editor/Pyx_UI_SelectionLook.h"

#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Outline.h"

namespace {

// The outline the look made earlier on this object, else a new one. An
// input's snap outline is never on a header or a body, so any outline
// there is ours.
Corvel::Outline* OutlineOn(Corvel::SceneObject& object) {
  auto* outline = object.GetComponent<Corvel::Outline>();
  if (!outline) outline = object.AddComponent<Corvel::Outline>();
  outline->SetEffectColor(Pyx_UI_SelectionLook::kOutlineColor);
  outline->SetEffectDistance({Pyx_UI_SelectionLook::kOutlineWidth, -Pyx_UI_SelectionLook::kOutlineWidth});
  outline->SetUseGraphicAlpha(false);
  return outline;
}

} // namespace

void Pyx_UI_SelectionLook::Start() {
  if (!keys) keys = GetComponent<Pyx_EditorKeys>();
}

// After the keys' update: a press of this frame shows in this frame's picture.
void Pyx_UI_SelectionLook::LateUpdate() {
  I_Pyx_Block* selected = keys ? keys->SelectedBlock() : nullptr;
  if (selected && (!selected->Transform() || selected->Transform()->Owner()->IsDestroyRequested())) selected = nullptr;
  if (selected != _shown.Get() || (!selected && !_outlines.empty())) Show(selected);
}

void Pyx_UI_SelectionLook::Show(I_Pyx_Block* block) {
  for (const auto& outline : _outlines) {
    if (outline) outline->SetEnabled(false);
  }
  _outlines.clear();
  _shown = block;
  if (!block || !block->Transform()) return;
  for (const auto& child : block->Transform()->Owner()->Children()) {
    auto* section = child->GetComponent<I_Pyx_BlockSection>();
    if (!section) continue;
    for (Corvel::Transform* part : {section->Header() ? section->Header()->Transform() : nullptr,
                                    section->Body() ? section->Body()->Transform() : nullptr}) {
      if (!part) continue;
      Corvel::Outline* outline = OutlineOn(*part->Owner());
      outline->SetEnabled(true);
      _outlines.emplace_back(outline);
    }
  }
}
