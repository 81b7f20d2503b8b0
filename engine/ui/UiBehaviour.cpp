/*
 * Tells the object's rectangle to drop its cached UI parts on each enable and disable; a plain
 * transform is skipped.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/ui/RectTransform.h"

namespace Corvel {

RectTransform* UiBehaviour::GetRectTransform() const { return AsRectTransform(GetTransform()); }

void UiBehaviour::OnEnable() {
  if (RectTransform* rect = GetRectTransform()) rect->InvalidateParts();
}

void UiBehaviour::OnDisable() {
  if (RectTransform* rect = GetRectTransform()) rect->InvalidateParts();
}

} // namespace Corvel
