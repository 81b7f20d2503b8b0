#pragma once
// A text label: a UTF-8 string drawn in a font (a name from FontLibrary, the
// Nanum Gothic by default), size, style, colour, alignment, line spacing,
// wrapping and vertical overflow. Its preferred width is the widest line
// unwrapped, its preferred height the lines it takes wrapped at its current
// width, both measured with the real font at the pupil's text size; a box
// too small for that size shrinks the label, never below its own size (see
// ShownFontSize). An input field marks its caret
// and selection on the text it drives (TextCaret), for the renderer.
// The text is kept as set (Korean) and shown in the current language
// (Translations), measured as shown; what a pupil types is shown as typed.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

namespace Corvel {

enum class HorizontalWrapMode : std::int32_t { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : std::int32_t { Truncate = 0, Overflow = 1 };

// Positions count code points of the shown text.
struct TextCaret {
  bool active = false;        // an input field is editing this text
  bool visible = false;       // the caret is in the on phase of its blink
  std::size_t position = 0;
  std::size_t selectionBegin = 0;
  std::size_t selectionEnd = 0;
  Color caretColor{0.196f, 0.196f, 0.196f, 1.0f};
  Color selectionColor{0.659f, 0.808f, 1.0f, 0.753f};
  float caretWidth = 1.0f;
};

class Text : public Graphic, public ILayoutElement {
public:
  static constexpr Color kDefaultColor{0.196f, 0.196f, 0.196f, 1.0f};
  static constexpr int kDefaultFontSize = 14;

  Text() { _color = kDefaultColor; }

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  // The text as drawn and measured: translated unless SetTranslated(false).
  const std::string& ShownText() const;
  bool Translated() const { return _translated; }
  void SetTranslated(bool translated);
  // Lays the label out again after the language changed.
  void Retranslate();
  const std::string& FontName() const { return _fontName; }
  void SetFontName(std::string name);
  FontStyle GetFontStyle() const { return _fontStyle; }
  void SetFontStyle(FontStyle style);
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size);
  // The size the label is drawn at: its own size at the pupil's text size
  // (FontLibrary::TextScale) where that fits its rectangle, else the largest
  // size that fits, down to its own size (or its best-fit floor). So a
  // label grows with the text size as far as its box allows and never below
  // the size it was made at.
  int ShownFontSize() const;
  const Font& ShownFont() const;
  // Zero: the label's floor is its own size. Otherwise a smaller floor, for
  // a long text in a box that cannot grow.
  int BestFitMinSize() const { return _bestFitMinSize; }
  void SetBestFitMinSize(int size);
  // The text size changed: measure again and lay the groups above out again.
  void TextScaleChanged() { Changed(); }
  float LineSpacing() const { return _lineSpacing; }
  void SetLineSpacing(float spacing);
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }

  const Font& GetFont() const;
  float PreferredWidth() const;
  float PreferredHeight() const;
  // The lines in the current rectangle; cached until the text, its settings
  // or the rectangle change.
  const TextLayout& Layout() const;

  const TextCaret& Caret() const { return _caret; }
  void SetCaret(const TextCaret& caret) { _caret = caret; }

  float MinSize(RectAxis axis) const override;
  float PreferredSize(RectAxis axis) const override;
  float FlexibleSize(RectAxis axis) const override;

private:
  void Changed();
  bool Fits(const TextLayout& layout, const Rect& area) const;

  std::string _text;
  std::string _fontName{kDefaultFontName};
  FontStyle _fontStyle = FontStyle::Normal;
  int _fontSize = kDefaultFontSize;
  float _lineSpacing = 1.0f;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
  int _bestFitMinSize = 0;
  TextCaret _caret;
  bool _translated = true;

  mutable std::string _shown;
  mutable std::uint64_t _shownGeneration = 0;
  mutable bool _shownValid = false;
  mutable const Font* _font = nullptr;        // at the pupil's text size
  mutable const Font* _fittedFont = nullptr;  // what the layout chose
  mutable std::uint64_t _fontGeneration = 0;
  mutable TextLayout _layout;
  mutable bool _layoutValid = false;
  mutable Rect _layoutRect;
  mutable float _preferredWidth = -1.0f;
};

// Switches the language and lays out every label of the current world again,
// so a switch shows at once. Returns what SetLanguage returns.
std::string SwitchLanguage(std::string_view code);

} // namespace Corvel
