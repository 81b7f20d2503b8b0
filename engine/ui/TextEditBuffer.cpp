/*
 * Edits a UTF-8 string at positions counted in code points. Insertions and deletions all end in
 * Replace, which turns the positions into byte offsets and updates text, length and caret
 * together; SetText swaps the whole string instead. Caret and anchor stay within 0 and _length,
 * because SetCaret and SetText clamp them.
 */
#include "engine/ui/TextEditBuffer.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace Corvel {

void TextEditBuffer::SetText(std::string text) {
  _text = std::move(text);
  _length = Utf8Length(_text);
  _caret = std::min(_caret, _length);
  _anchor = std::min(_anchor, _length);
}

std::string_view TextEditBuffer::SelectedText() const {
  return Utf8Slice(_text, SelectionBegin(), SelectionEnd() - SelectionBegin());
}

void TextEditBuffer::SetCaret(std::size_t position, bool extend) {
  _caret = std::min(position, _length);
  if (!extend) _anchor = _caret;
}

void TextEditBuffer::SelectAll() {
  _anchor = 0;
  _caret = _length;
}

void TextEditBuffer::MoveLeft(bool extend) {
  if (HasSelection() && !extend) SetCaret(SelectionBegin());
  else SetCaret(_caret > 0 ? _caret - 1 : 0, extend);
}

// At the end of the text _caret + 1 is one too far, and SetCaret clamps it back.
void TextEditBuffer::MoveRight(bool extend) {
  if (HasSelection() && !extend) SetCaret(SelectionEnd());
  else SetCaret(_caret + 1, extend);
}

bool TextEditBuffer::DeleteSelection() {
  if (!HasSelection()) return false;
  Replace(SelectionBegin(), SelectionEnd(), {});
  return true;
}

bool TextEditBuffer::Backspace() {
  if (DeleteSelection()) return true;
  if (_caret == 0) return false;
  Replace(_caret - 1, _caret, {});
  return true;
}

bool TextEditBuffer::Delete() {
  if (DeleteSelection()) return true;
  if (_caret >= _length) return false;
  Replace(_caret, _caret + 1, {});
  return true;
}

bool TextEditBuffer::Insert(std::string_view utf8) {
  // Inserting nothing over a selection still counts as an edit, because it deletes the selection.
  if (utf8.empty() && !HasSelection()) return false;
  Replace(SelectionBegin(), SelectionEnd(), utf8);
  return true;
}

// Replaces code points [begin, end) and leaves the caret after the new text.
void TextEditBuffer::Replace(std::size_t begin, std::size_t end, std::string_view utf8) {
  // Both offsets are taken before the text changes. Replacing [1, 3) of "abcd" by "x" gives length
  // 4 - 2 + 1 = 3 and caret 1 + 1 = 2.
  std::size_t from = Utf8Offset(_text, begin);
  std::size_t to = Utf8Offset(_text, end);
  _text.replace(from, to - from, utf8);
  std::size_t inserted = Utf8Length(utf8);
  _length = _length - (end - begin) + inserted;
  _caret = _anchor = begin + inserted;
}

} // namespace Corvel
