#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/text/Translations.h"
#include "engine/ui/RectTransform.h"

namespace Corvel {

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Changed();
}

const std::string& Text::ShownText() const {
  if (!_translated) return _text;
  if (!_shownValid || _shownGeneration != Translations::Generation()) {
    _shown = Tr(_text);
    _shownGeneration = Translations::Generation();
    _shownValid = true;
    _layoutValid = false;
    _preferredWidth = -1.0f;
  }
  return _shown;
}

void Text::SetTranslated(bool translated) {
  if (translated == _translated) return;
  _translated = translated;
  Changed();
}

void Text::Retranslate() {
  if (_translated) Changed();
}

void Text::SetFontName(std::string name) {
  _fontName = std::move(name);
  _font = nullptr;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  _fontStyle = style;
  _font = nullptr;
  Changed();
}

void Text::SetFontSize(int size) {
  _fontSize = std::max(size, 1);
  _font = nullptr;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  _lineSpacing = spacing;
  Changed();
}

// Alignment moves the lines but changes neither their breaks nor their widths, so only the placed
// lines go stale and SetLayoutDirty is not called.
void Text::SetAlignment(TextAnchor alignment) {
  _alignment = alignment;
  _layoutValid = false;
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  _horizontalOverflow = mode;
  Changed();
}

void Text::Changed() {
  _shownValid = false;
  _layoutValid = false;
  _preferredWidth = -1.0f;
  SetLayoutDirty();
}

void Text::SetBestFitMinSize(int size) {
  _bestFitMinSize = std::max(size, 0);
  Changed();
}

const Font& Text::ShownFont() const {
  Layout();
  return *_fittedFont;
}

int Text::ShownFontSize() const { return ShownFont().Size(); }

const Font& Text::GetFont() const {
  FontLibrary& library = FontLibrary::Instance();
  if (!_font || _fontGeneration != library.Generation()) {
    _font = &library.Get(_fontName, _fontStyle, library.ScaledSize(_fontSize));
    _fontGeneration = library.Generation();
    _layoutValid = false;
    _preferredWidth = -1.0f;
  }
  return *_font;
}

float Text::PreferredWidth() const {
  const Font& font = GetFont();
  const std::string& shown = ShownText();
  if (_preferredWidth >= 0.0f) return _preferredWidth;
  float widest = 0.0f;
  for (const TextLine& line : TextLayout::BreakLines(font, shown, 0.0f)) widest = std::max(widest, line.width);
  _preferredWidth = widest;
  return widest;
}

// Measured at the full size: a box laid out to fit its label is made for
// the size the pupil chose, not for what a smaller box made it shrink to.
float Text::PreferredHeight() const {
  const TextLayout& layout = Layout();
  if (_fittedFont == _font) return layout.Height();
  TextLayoutSettings settings{_layoutRect, _alignment, _horizontalOverflow == HorizontalWrapMode::Wrap, _lineSpacing};
  return TextLayout::Build(*_font, ShownText(), settings).Height();
}

bool Text::Fits(const TextLayout& layout, const Rect& area) const {
  return layout.Height() <= area.height + 0.5f && layout.Width() <= area.width + 0.5f;
}

// A label tries its size at the pupil's text size first, then one pixel less
// at a time down to its own size, or to its best-fit floor when it has one;
// it stays there even if it still does not fit. A label whose box is made
// for its text fits at once and keeps the full size.
const TextLayout& Text::Layout() const {
  const Font& font = GetFont();
  const std::string& shown = ShownText();
  RectTransform* rect = GetRectTransform();
  Rect area = rect ? rect->GetRect() : Rect{};
  if (_layoutValid && area == _layoutRect) return _layout;
  TextLayoutSettings settings{area, _alignment, _horizontalOverflow == HorizontalWrapMode::Wrap, _lineSpacing};
  _layout = TextLayout::Build(font, shown, settings);
  _fittedFont = &font;
  const int floor = _bestFitMinSize > 0 ? _bestFitMinSize : _fontSize;
  for (int size = font.Size() - 1; size >= floor && !Fits(_layout, area); --size) {
    _fittedFont = &FontLibrary::Instance().Get(_fontName, _fontStyle, size);
    _layout = TextLayout::Build(*_fittedFont, shown, settings);
  }
  _layoutRect = area;
  _layoutValid = true;
  return _layout;
}

float Text::MinSize(RectAxis) const { return 0.0f; }

float Text::PreferredSize(RectAxis axis) const {
  return axis == RectAxis::Horizontal ? PreferredWidth() : PreferredHeight();
}

float Text::FlexibleSize(RectAxis) const { return -1.0f; }

std::string SwitchLanguage(std::string_view code) {
  std::string problem = Translations::Choose(code);
  // Templates made from content (blocks) measured their labels when they
  // were imported: the next load imports them again in this language.
  Resources::ClearCache();
  for (Text* text : World::Current().FindObjectsOfType<Text>(IncludeInactive::Yes)) text->Retranslate();
  return problem;
}

} // namespace Corvel
