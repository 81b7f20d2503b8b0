#pragma once
// A static text in a header row. It takes room in the row and yields no value.
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/Behaviour.h"

class Pyx_BlockSectionHeader_Label : public Corvel::Behaviour, public I_Pyx_BlockSectionHeaderItem {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;

private:
  mutable Pyx_ItemSize::LabelSize _size;
};
