/*
 * Breaks a text into lines, places them in a rectangle and maps between caret indices and points.
 * Build calls BreakLines, which splits at line breaks and hands each paragraph to BreakParagraph,
 * and then sets x and top of each line. One running code point counter passes through all the
 * breaking steps, so each line knows where it starts in the whole text; the caret queries depend
 * on that.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Utf8.h"

namespace Corvel {

namespace {

// A word and the spaces after it: the unit that wrapping moves to the next line.
std::vector<std::string_view> Words(std::string_view paragraph) {
  // Spaces stay with the word before them, so "a  b" gives "a  " and "b". Joined again the words
  // equal the paragraph, which keeps the code point counts exact.
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    end = end == std::string_view::npos ? paragraph.size() : paragraph.find_first_not_of(' ', end);
    if (end == std::string_view::npos) end = paragraph.size();
    words.push_back(paragraph.substr(start, end - start));
    start = end;
  }
  return words;
}

std::string_view TrimEnd(std::string_view text) {
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

void PushLine(std::vector<TextLine>& lines, const Font& font, std::string_view text, std::size_t& codePoint) {
  TextLine line;
  line.text = std::string(text);
  line.firstCodePoint = codePoint;
  line.codePointCount = Utf8Length(text);
  // Trailing spaces are kept in the text and the count but not in the width, so they neither force
  // a wrap nor shift a centred or right-aligned line.
  line.width = font.MeasureWidth(TrimEnd(text));
  codePoint += line.codePointCount;
  lines.push_back(std::move(line));
}

// A word too wide for any line goes character by character.
void BreakWord(std::vector<TextLine>& lines, const Font& font, std::string_view word, float maxWidth,
               std::string& current, std::size_t& codePoint) {
  // The characters continue on the line already begun, and what is left in current is where the
  // next word goes on. A character wider than maxWidth still gets a line, since an empty current
  // accepts it.
  for (std::size_t offset = 0; offset < word.size();) {
    std::size_t begin = offset;
    DecodeUtf8(word, offset);
    std::string_view glyph = word.substr(begin, offset - begin);
    std::string candidate = current + std::string(glyph);
    if (!current.empty() && font.MeasureWidth(TrimEnd(candidate)) > maxWidth) {
      PushLine(lines, font, current, codePoint);
      current = std::string(glyph);
    } else {
      current = std::move(candidate);
    }
  }
}

void BreakParagraph(std::vector<TextLine>& lines, const Font& font, std::string_view paragraph, float maxWidth,
                    std::size_t& codePoint) {
  if (maxWidth <= 0.0f) {
    PushLine(lines, font, paragraph, codePoint);
    return;
  }
  std::string current;
  for (std::string_view word : Words(paragraph)) {
    std::string candidate = current + std::string(word);
    if (font.MeasureWidth(TrimEnd(candidate)) <= maxWidth) {
      current = std::move(candidate);
    } else if (font.MeasureWidth(TrimEnd(word)) <= maxWidth) {
      if (!current.empty()) PushLine(lines, font, current, codePoint);
      current = std::string(word);
    } else {
      BreakWord(lines, font, word, maxWidth, current, codePoint);
    }
  }
  // Runs even when current is empty, so an empty paragraph still yields a line.
  PushLine(lines, font, current, codePoint);
}

} // namespace

std::vector<TextLine> TextLayout::BreakLines(const Font& font, std::string_view text, float maxWidth) {
  std::vector<TextLine> lines;
  std::size_t codePoint = 0;
  std::size_t start = 0;
  // The end is tested after the paragraph is added, so "a\n" gives two lines, the second one
  // empty.
  while (true) {
    std::size_t end = text.find('\n', start);
    std::size_t length = end == std::string_view::npos ? std::string_view::npos : end - start;
    std::string_view paragraph = text.substr(start, length);
    BreakParagraph(lines, font, paragraph, maxWidth, codePoint);
    if (end == std::string_view::npos) break;
    ++codePoint;  // the line break itself
    start = end + 1;
  }
  return lines;
}

TextLayout TextLayout::Build(const Font& font, std::string_view text, const TextLayoutSettings& s) {
  TextLayout layout;
  layout._lineHeight = font.LineHeight() * s.lineSpacing;
  // A hair of slack, so a label laid out at exactly its preferred width keeps one line.
  float maxWidth = s.wrap ? s.rect.width + 0.01f : 0.0f;
  // BreakLines takes zero as no wrapping, so a rectangle of zero or negative width is raised to
  // 0.01 and still wraps.
  layout._lines = BreakLines(font, text, s.wrap ? std::max(maxWidth, 0.01f) : 0.0f);
  float blockTop = s.rect.YMax() - (s.rect.height - layout.Height()) * VerticalFraction(s.alignment);
  for (std::size_t i = 0; i < layout._lines.size(); ++i) {
    TextLine& line = layout._lines[i];
    line.x = s.rect.XMin() + (s.rect.width - line.width) * HorizontalFraction(s.alignment);
    line.top = blockTop - static_cast<float>(i) * layout._lineHeight;
  }
  return layout;
}

float TextLayout::Width() const {
  float width = 0.0f;
  for (const TextLine& line : _lines) width = std::max(width, line.width);
  return width;
}

const TextLine* TextLayout::LineOf(std::size_t index) const {
  if (_lines.empty()) return nullptr;
  for (const TextLine& line : _lines) {
    // An index where a line wraps fits both lines, and the earlier one wins. After a "\n" the next
    // line starts one further on, so there is no overlap.
    if (index <= line.firstCodePoint + line.codePointCount) return &line;
  }
  return &_lines.back();
}

Vector2 TextLayout::CaretPosition(const Font& font, std::size_t index) const {
  const TextLine* line = LineOf(index);
  if (!line) return Vector2::Zero();
  // The inner min keeps the unsigned subtraction from going below zero; the outer one holds an
  // index past the end at the end of the line.
  std::size_t inLine = std::min(index - std::min(index, line->firstCodePoint), line->codePointCount);
  return {line->x + font.MeasureWidth(Utf8Slice(line->text, 0, inLine)), line->top};
}

std::size_t TextLayout::IndexAt(const Font& font, Vector2 local) const {
  if (_lines.empty()) return 0;
  std::size_t row = 0;
  if (_lineHeight > 0.0f) {
    float fromTop = (_lines.front().top - local.y) / _lineHeight;
    // Clamped before the cast, so points above or below the lines pick the first or last row. With
    // top 100, line height 20 and y 55, 2.25 gives row 2.
    row = static_cast<std::size_t>(std::clamp(std::floor(fromTop), 0.0f, static_cast<float>(_lines.size() - 1)));
  }
  const TextLine& line = _lines[row];
  std::size_t best = 0;
  float bestDistance = std::abs(local.x - line.x);
  for (std::size_t i = 1; i <= line.codePointCount; ++i) {
    float x = line.x + font.MeasureWidth(Utf8Slice(line.text, 0, i));
    if (std::abs(local.x - x) < bestDistance) {
      bestDistance = std::abs(local.x - x);
      best = i;
    }
  }
  return line.firstCodePoint + best;
}

} // namespace Corvel
