#pragma once
// The text of an input field with its caret and selection, counted in code
// points, so that one step of the caret or one Backspace is one Korean
// syllable, one letter or one digit. The selection runs between the anchor
// and the caret; an edit replaces it. Knows nothing of keys or widgets.
#include <cstddef>
#include <string>
#include <string_view>

namespace Corvel {

class TextEditBuffer {
public:
  const std::string& GetText() const { return _text; }
  // Keeps the caret and anchor where they were, within the new length.
  void SetText(std::string text);
  std::size_t Length() const { return _length; }

  std::size_t Caret() const { return _caret; }
  std::size_t Anchor() const { return _anchor; }
  bool HasSelection() const { return _caret != _anchor; }
  std::size_t SelectionBegin() const { return _caret < _anchor ? _caret : _anchor; }
  std::size_t SelectionEnd() const { return _caret < _anchor ? _anchor : _caret; }
  std::string_view SelectedText() const;

  // Moves the caret; with `extend` the anchor stays, making a selection.
  void SetCaret(std::size_t position, bool extend = false);
  void SelectAll();
  // Left and Right first collapse a selection to its near end.
  void MoveLeft(bool extend);
  void MoveRight(bool extend);
  void MoveHome(bool extend) { SetCaret(0, extend); }
  void MoveEnd(bool extend) { SetCaret(_length, extend); }

  // Each returns whether the text changed.
  bool Backspace();
  bool Delete();
  bool DeleteSelection();
  bool Insert(std::string_view utf8);

private:
  void Replace(std::size_t begin, std::size_t end, std::string_view utf8);

  std::string _text;
  std::size_t _length = 0;
  std::size_t _caret = 0;
  std::size_t _anchor = 0;
};

} // namespace Corvel
