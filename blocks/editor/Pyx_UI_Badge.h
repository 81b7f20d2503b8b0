#pragma once
// A small labelled pill drawn over the canvas beside a block or a panel row
// (a live value, a condition's answer, the block that runs next). It takes
// no pointer presses, fits its width to its words, and is laid out again
// only when its words change, so a run may move a few hundred of them each
// frame. The object it lives on belongs to the caller's parent.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Image;
class RectTransform;
class SceneObject;
class Text;
} // namespace Corvel

class Pyx_UI_Badge {
public:
  static constexpr float kHeight = 34;
  static constexpr int kFontSize = 22;

  static Pyx_UI_Badge Make(Corvel::SceneObject* parent, const std::string& name);
  // The line a pill sits beside: a block's first header (the line with its
  // words), or the whole object when it has none.
  static const Corvel::RectTransform* LineOf(const Corvel::SceneObject& object);

  // Shown with `text` on `colour`, its left edge's middle at `screenPoint`.
  void Show(const std::string& text, Corvel::Color colour, Corvel::Vector2 screenPoint);
  void Hide();
  bool Shown() const;
  // Its width on the screen, as its words last made it.
  float Width() const;
  const std::string& Words() const { return _words; }
  Corvel::SceneObject* Object() const;

private:
  Corvel::Ref<Corvel::RectTransform> _rect;
  Corvel::Ref<Corvel::Image> _paint;
  Corvel::Ref<Corvel::Text> _label;
  std::string _words;
};
