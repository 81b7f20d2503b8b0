/*
 * Measures one row of a block and lays it out. Awake gathers its neighbours from the scene tree,
 * and each of them may be absent, so the later methods test the header, body and rectangle before
 * use. UpdateLayout lets the header and body size themselves first, because Size adds up whatever
 * they report at that moment.
 */
#include "blocks/model/Pyx_BlockSection.h"

#include <stdexcept>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

void Pyx_BlockSection::Awake() {
  _rectTransform = dynamic_cast<Corvel::RectTransform*>(GetTransform());
  Corvel::SceneObject* self = Owner();
  if (self->Parent()) blockLayout = self->Parent()->GetComponent<I_Pyx_BlockLayout>();
  if (self->ChildCount() >= 1) _header = self->GetChild(0)->GetComponent<I_Pyx_BlockSectionHeader>();
  if (self->ChildCount() >= 2) _body = self->GetChild(1)->GetComponent<I_Pyx_BlockSectionBody>();
  _block = self->GetComponentInParent<I_Pyx_Block>();
}

int Pyx_BlockSection::Index() const { return Owner()->GetSiblingIndex(); }

Corvel::Vector2 Pyx_BlockSection::Size() const {
  // Without a header the section falls back on its own current rectangle.
  if (!_header) return _rectTransform ? _rectTransform->Size() : Corvel::Vector2{0, 0};
  Corvel::Vector2 header = _header->Size();
  // A header of 200 by 70 over a body 50 high gives 200 by 120; a missing body adds 0.
  float bodyHeight = _body ? _body->Size().y : 0.0f;
  return {header.x, header.y + bodyHeight};
}

void Pyx_BlockSection::Initialize() { throw std::logic_error("Pyx_BlockSection.Initialize is not implemented."); }

void Pyx_BlockSection::UpdateLayout() {
  if (_header) _header->UpdateLayout();
  if (_body) _body->UpdateLayout();
  Pyx_ItemSize::Set(_rectTransform.Get(), Size());
}
