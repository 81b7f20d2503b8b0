/*
 * Keeps an image's picture and border settings, derives its layout size from the border, and asks
 * for a new layout after each change made here.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Corvel {

void Image::SetSprite(std::string resourcePath) {
  _sprite = std::move(resourcePath);
  SetLayoutDirty();
}

void Image::SetType(ImageType type) {
  _type = type;
  SetLayoutDirty();
}

void Image::SetBorder(ImageBorder border) {
  _border = border;
  SetLayoutDirty();
}

std::vector<float> Image::BorderValues() const { return {_border.left, _border.bottom, _border.right, _border.top}; }

void Image::SetBorderValues(std::vector<float> values) {
  // A short list is padded with zeros and a long one cut to four, so the indexing below stays in
  // range.
  values.resize(4, 0.0f);
  SetBorder({values[0], values[1], values[2], values[3]});
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // A multiplier near zero would blow the border up to infinity.
  _pixelsPerUnitMultiplier = std::max(multiplier, 0.01f);
  SetLayoutDirty();
}

ImageBorder Image::BorderInUnits() const { return _border.Scaled(1.0f / _pixelsPerUnitMultiplier); }

float Image::MinSize(RectAxis axis) const {
  if (_type != ImageType::Sliced) return 0.0f;
  // Left and right borders of 10 and 20 with a multiplier of 2 give a minimum width of 15.
  ImageBorder b = BorderInUnits();
  return axis == RectAxis::Horizontal ? b.left + b.right : b.bottom + b.top;
}

float Image::PreferredSize(RectAxis axis) const { return MinSize(axis); }

float Image::FlexibleSize(RectAxis) const { return -1.0f; }

} // namespace Corvel
