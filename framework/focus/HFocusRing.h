#pragma once
// The ring drawn round what has the keyboard's focus: a thick band of
// alternating dark and yellow dashes a little outside the focused
// rectangle, on a canvas of its own above every other. It is seen by its
// shape and its light-against-dark dashes, not by its hue alone, so a
// pupil who cannot tell red from green sees it on any block colour. Its
// objects are made the first time it shows.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Corvel {
class Image;
class SceneObject;
} // namespace Corvel

namespace Halvorn {

class HFocusRing {
public:
  // At the 1080-pixel reference height; scaled with the window, never
  // thinner than kMinThickness pixels.
  static constexpr float kThickness = 6;
  static constexpr float kMinThickness = 3;
  static constexpr float kDash = 18;
  static constexpr float kGap = 4;  // between the focused rectangle and the ring
  static constexpr int kSortingOrder = 30000;
  static constexpr Corvel::Color kDark{0.08f, 0.08f, 0.08f, 1};
  static constexpr Corvel::Color kLight{1.0f, 0.84f, 0.0f, 1};

  // Round `screenRect` (screen pixels), or hidden.
  void Show(const Corvel::Rect& screenRect);
  void Hide();
  bool Shown() const;
  // The band's outer rectangle while shown.
  const Corvel::Rect& Outer() const { return _outer; }
  float Thickness() const;

private:
  void MakeCanvas();
  Corvel::Image* Dash(std::size_t index);
  std::size_t Side(std::size_t next, float x, float y, float length, bool across);

  Corvel::Ref<Corvel::SceneObject> _canvas;
  std::vector<Corvel::Ref<Corvel::Image>> _dashes;
  Corvel::Rect _outer;
  bool _shown = false;
};

} // namespace Halvorn
