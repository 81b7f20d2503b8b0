/*
 * Puts an outline on the header and body objects of a block's direct child sections, so blocks
 * nested deeper stay untouched. Show hands back references to the outlines it switched on, and the
 * caller keeps them for Hide.
 */
#include "blocks/editor/Pyx_BlockOutline.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "engine/core/SceneObject.h"

namespace Pyx_BlockOutline {

namespace {

// The look-up goes by the outline's own type, so one kind never takes over another's component;
// colour and width are set again on each call.
template <class Kind>
Corvel::Outline* OutlineOn(Corvel::SceneObject& object, Corvel::Color color, float width = kWidth) {
  auto* outline = object.GetComponent<Kind>();
  if (!outline) outline = object.AddComponent<Kind>();
  outline->SetEffectColor(color);
  outline->SetEffectDistance({width, -width});
  outline->SetUseGraphicAlpha(false);
  return outline;
}

} // namespace

Shown Show(I_Pyx_Block& block, ePyx_BlockOutline kind) {
  Shown shown;
  // A block without a transform gives an empty list, which Hide takes without harm.
  if (!block.Transform()) return shown;
  for (const auto& child : block.Transform()->Owner()->Children()) {
    auto* section = child->GetComponent<I_Pyx_BlockSection>();
    if (!section) continue;
    for (Corvel::Transform* part : {section->Header() ? section->Header()->Transform() : nullptr,
                                    section->Body() ? section->Body()->Transform() : nullptr}) {
      // A section may lack a header or a body; the other part is still outlined.
      if (!part) continue;
      Corvel::Outline* outline = nullptr;
      switch (kind) {
      case ePyx_BlockOutline::Selection: outline = OutlineOn<Pyx_SelectionOutline>(*part->Owner(), kSelectionColor); break;
      case ePyx_BlockOutline::DropTarget:
        outline = OutlineOn<Pyx_DropTargetOutline>(*part->Owner(), kDropTargetColor);
        break;
      case ePyx_BlockOutline::Hint: outline = OutlineOn<Pyx_HintOutline>(*part->Owner(), kHintColor, kHintWidth); break;
      }
      outline->SetEnabled(true);
      shown.emplace_back(outline);
    }
  }
  return shown;
}

// The components are switched off, not removed, so the next Show finds them again. References that
// have gone empty are skipped.
void Hide(Shown& shown) {
  for (const auto& outline : shown) {
    if (outline) outline->SetEnabled(false);
  }
  shown.clear();
}

} // namespace Pyx_BlockOutline
