/*
 * Each read of the size fits the label again.
 */
#include "blocks/model/Pyx_BlockSectionHeader_Label.h"

#include "blocks/model/Pyx_ItemSize.h"

Corvel::Vector2 Pyx_BlockSectionHeader_Label::Size() const { return _size.Fit(GetTransform()); }
