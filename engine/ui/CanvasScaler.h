#pragma once
// Sets the scale of the canvas on its object from the screen size. The game
// is laid out for 1920 x 1080: with ScaleWithScreenSize the canvas scales by
// the screen's ratio to that reference, blending the width and height ratios
// in log space by matchWidthOrHeight (0 follows the width, 1 the height;
// 0.5 by default, so wider and taller screens are treated alike). On 16:9
// screens every setting gives the same scale: 2/3 at 1280 x 720.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace Corvel {

enum class CanvasScaleMode : std::int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode : std::int32_t { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public UiBehaviour {
public:
  static constexpr Vector2 kReferenceResolution{1920.0f, 1080.0f};

  CanvasScaleMode UiScaleMode() const { return _mode; }
  void SetUiScaleMode(CanvasScaleMode mode);
  Vector2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(Vector2 resolution);
  ScreenMatchMode MatchMode() const { return _matchMode; }
  void SetMatchMode(ScreenMatchMode mode);
  float MatchWidthOrHeight() const { return _match; }
  void SetMatchWidthOrHeight(float match);
  // The scale of ConstantPixelSize.
  float ScaleFactor() const { return _scaleFactor; }
  void SetScaleFactor(float factor);

  // Screen pixels per canvas unit on a screen of that size.
  float ScaleFor(Vector2 screen) const;

  void OnEnable() override;
  void OnDisable() override;

private:
  void RefreshCanvas();

  CanvasScaleMode _mode = CanvasScaleMode::ScaleWithScreenSize;
  Vector2 _referenceResolution = kReferenceResolution;
  ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
  float _match = 0.5f;
  float _scaleFactor = 1.0f;
};

} // namespace Corvel
