/*
 * Makes a pill once, hidden, and from then on rewords, recolours and moves it through Show, which
 * compares each value with the one already set and writes just what differs. The badge keeps
 * references to its scene objects, and Show and Hide do nothing when these are not set, as in a
 * badge not built by Make.
 */
#include "blocks/editor/Pyx_UI_Badge.h"

#include <algorithm>

#include "blocks/editor/Pyx_UiBuild.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kPadding = 10;
constexpr float kNarrowest = 34;
} // namespace

const Corvel::RectTransform* Pyx_UI_Badge::LineOf(const Corvel::SceneObject& object) {
  const Corvel::SceneObject* section = object.ChildCount() > 0 ? object.GetChild(0) : nullptr;
  const Corvel::SceneObject* header = section && section->ChildCount() > 0 ? section->GetChild(0) : nullptr;
  const auto* rect = header ? header->GetComponent<Corvel::RectTransform>() : nullptr;
  return rect ? rect : object.GetComponent<Corvel::RectTransform>();
}

Pyx_UI_Badge Pyx_UI_Badge::Make(Corvel::SceneObject* parent, const std::string& name) {
  Pyx_UI_Badge badge;
  Corvel::RectTransform* rect = Pyx_UiBuild::TopLeft(name, parent, 0, 0, kNarrowest, kHeight);
  // With the pivot at the middle of the left edge, longer words make the pill grow to the right
  // while its left edge stays at the given point.
  rect->SetPivot({0, 0.5f});
  badge._rect = rect;
  badge._paint = Pyx_UiBuild::Paint(rect, Corvel::Color::White());
  badge._paint->SetRaycastTarget(false);
  badge._label = Pyx_UiBuild::Write(Pyx_UiBuild::Fill("Text", rect->Owner()), "", kFontSize, {0.1f, 0.1f, 0.12f, 1},
                                    Corvel::TextAnchor::MiddleCenter);
  badge._label->SetHorizontalOverflow(Corvel::HorizontalWrapMode::Overflow);
  rect->Owner()->SetActive(false);
  return badge;
}

void Pyx_UI_Badge::Show(const std::string& text, Corvel::Color colour, Corvel::Vector2 screenPoint) {
  Corvel::RectTransform* rect = _rect.Get();
  if (!rect || !_label || !_paint) return;
  // The active state is tested as well, so a hidden badge comes back even with unchanged words,
  // and a first Show with an empty text still takes effect.
  if (text != _words || !rect->Owner()->ActiveSelf()) {
    _words = text;
    _label->SetText(text);
    // Words 50 wide give 50 + 20 = 70; words 10 wide give 30, which is raised to 34, as wide as
    // the pill is high.
    rect->SetSizeDelta({std::max(kNarrowest, _label->PreferredWidth() + 2 * kPadding), kHeight});
    rect->Owner()->SetActive(true);
  }
  if (!(_paint->GetColor() == colour)) _paint->SetColor(colour);
  const Corvel::Vector3 at = rect->Position();
  if (at.x != screenPoint.x || at.y != screenPoint.y) rect->SetPosition({screenPoint.x, screenPoint.y, 0});
}

void Pyx_UI_Badge::Hide() {
  if (Corvel::RectTransform* rect = _rect.Get(); rect && rect->Owner()->ActiveSelf()) rect->Owner()->SetActive(false);
}

bool Pyx_UI_Badge::Shown() const { return _rect && _rect->Owner()->ActiveSelf(); }

Corvel::SceneObject* Pyx_UI_Badge::Object() const { return _rect ? _rect->Owner() : nullptr; }

float Pyx_UI_Badge::Width() const { return _rect ? _rect->WorldRect().width : 0.0f; }
