#pragma once
// Lays a text out in a rectangle the way labels show it: lines broken at
// "\n" and, when wrapping, at spaces (a word wider than the line breaks
// between characters), each line placed by the alignment. Coordinates are the
// rectangle's own (canvas units, y up); the renderer draws the same lines, so
// a label looks on screen as it measures headless. An empty text has one
// empty line, where an input field puts its caret.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/Font.h"
#include "engine/ui/TextAnchor.h"

namespace Corvel {

struct TextLine {
  std::string text;
  // Code points of the whole text before this line, and in it.
  std::size_t firstCodePoint = 0;
  std::size_t codePointCount = 0;
  float x = 0.0f;      // left edge
  float top = 0.0f;    // top of the line box
  float width = 0.0f;
};

struct TextLayoutSettings {
  Rect rect;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  float lineSpacing = 1.0f;
};

class TextLayout {
public:
  TextLayout() = default;
  static TextLayout Build(const Font& font, std::string_view text, const TextLayoutSettings& settings);
  // The lines before placement; `maxWidth` of zero or less breaks only at "\n".
  static std::vector<TextLine> BreakLines(const Font& font, std::string_view text, float maxWidth);

  const std::vector<TextLine>& Lines() const { return _lines; }
  float LineHeight() const { return _lineHeight; }
  float Width() const;
  float Height() const { return _lineHeight * static_cast<float>(_lines.size()); }

  // Where the caret stands before code point `index`: x and the line's top.
  Vector2 CaretPosition(const Font& font, std::size_t index) const;
  // The caret index nearest to a point in the rectangle.
  std::size_t IndexAt(const Font& font, Vector2 local) const;

private:
  const TextLine* LineOf(std::size_t index) const;

  std::vector<TextLine> _lines;
  float _lineHeight = 0.0f;
};

} // namespace Corvel
