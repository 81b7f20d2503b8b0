#pragma once
// A picture or a plain colour filling the rectangle. A picture is named by
// its resource path; drawn simple (stretched) or nine-sliced, where the
// border stays unstretched. Borders are in picture pixels; a pixels-per-unit
// multiplier of 2 draws them at half size, as the block headers do. Without a
// picture the image is a plain rectangle of its colour. For layout an image
// asks for no more than its sliced border: picture sizes are known only where
// pictures are loaded, and layout must come out the same headless.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Corvel {

enum class ImageType : std::int32_t { Simple = 0, Sliced = 1 };

struct ImageBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;

  ImageBorder Scaled(float factor) const { return {left * factor, bottom * factor, right * factor, top * factor}; }
  constexpr bool operator==(const ImageBorder&) const = default;
};

class Image : public Graphic, public ILayoutElement {
public:
  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string resourcePath);
  ImageType Type() const { return _type; }
  void SetType(ImageType type);
  ImageBorder Border() const { return _border; }
  void SetBorder(ImageBorder border);
  // [left, bottom, right, top], the form layouts write.
  std::vector<float> BorderValues() const;
  void SetBorderValues(std::vector<float> values);
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);
  bool FillCenter() const { return _fillCenter; }
  void SetFillCenter(bool value) { _fillCenter = value; }
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value) { _preserveAspect = value; }

  // The border in canvas units: picture pixels over the multiplier.
  ImageBorder BorderInUnits() const;

  float MinSize(RectAxis axis) const override;
  float PreferredSize(RectAxis axis) const override;
  float FlexibleSize(RectAxis axis) const override;

private:
  std::string _sprite;
  ImageType _type = ImageType::Simple;
  ImageBorder _border;
  float _pixelsPerUnitMultiplier = 1.0f;
  bool _fillCenter = true;
  bool _preserveAspect = false;
};

} // namespace Corvel
