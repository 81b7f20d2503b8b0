#pragma once
// Finds the labels a pupil cannot read whole: lines wider or taller than the
// label's own box, lines the label cuts off (a truncating label with more
// lines than room), lines that run past the picture they are written on
// (the nearest drawn picture above the label: a button, a block's header, a
// popup's panel), and lines off the screen. It reads the draw lists the
// renderer draws, so it measures with the very font, size and screen scale
// the pupil sees. A label inside a mask (a scroll view's viewport) is not
// held to the screen: the pupil scrolls to it. Labels with nothing to show
// (empty, fully transparent) are skipped.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace Corvel {

class SceneObject;
class World;

struct TextMisfit {
  std::string path;   // the label's object, "Canvas/Panel/Title"
  std::string text;
  std::string fault;  // "2 px wider than its box", "cut after line 1 of 3"
};

// Half a pixel of rounding plus a pixel for the glyphs' own side bearings.
inline constexpr float kTextFitTolerance = 1.5f;

std::vector<TextMisfit> FindTextMisfits(World& world, const Rect& screen);

} // namespace Corvel
