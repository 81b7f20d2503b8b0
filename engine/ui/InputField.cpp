/*
 * Edits text from the keyboard and pointer inside a UI element. Focus comes from selection or a
 * left click; while it lasts, OnUpdateSelected runs the editing keys first and then the typed
 * characters. Set and typed text passes Accepts one code point at a time before it enters _buffer,
 * which holds the real text, caret and selection. UpdateLabel derives what is seen from that
 * buffer, with masking and any pending composition added, and never writes back to it. Losing
 * focus ends in DeactivateInputField, which raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace Corvel {

namespace {

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool Shift() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }
bool Control() { return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl); }

} // namespace

// ----- text

void InputField::SetText(std::string text) {
  // Comparing after filtering means that text which filters down to the current content raises no
  // event and leaves the caret alone.
  std::string filtered = Filtered(text);
  if (filtered == _buffer.GetText()) return;
  _buffer.SetText(std::move(filtered));
  Changed(true);
}

void InputField::SetTextWithoutNotify(std::string text) {
  _buffer.SetText(Filtered(text));
  Changed(false);
}

// A sign only at the very front, one decimal point; the limit counts code points.
bool InputField::Accepts(const TextEditBuffer& buffer, char32_t c) const {
  bool newline = c == '\n' && _lineType == InputLineType::MultiLineNewline;
  if ((c < 0x20 || c == 0x7F) && !newline) return false;
  // The new character replaces the selection, so selected characters do not count: with a limit of
  // 5, a full field with 2 selected keeps 3 and takes another.
  std::size_t kept = buffer.Length() - (buffer.SelectionEnd() - buffer.SelectionBegin());
  if (_characterLimit > 0 && kept >= static_cast<std::size_t>(_characterLimit)) return false;
  const std::string& text = buffer.GetText();
  std::size_t at = buffer.SelectionBegin();
  bool signKept = !text.empty() && text.front() == '-' && at > 0;
  // The caret stands before an existing minus with nothing selected. Digits, points and a second
  // minus are refused there, since they would push the sign off the front; a selection covering
  // the sign is fine, because the sign gets replaced.
  bool beforeSign = !text.empty() && text.front() == '-' && at == 0 && buffer.SelectionEnd() == 0;
  bool sign = c == '-' && at == 0 && !beforeSign && !signKept;
  // The text that will survive the insertion. With the point of "1.5" selected this is "15", so
  // typing a point over it is accepted.
  std::string outside = std::string(Utf8Slice(text, 0, at)) + std::string(Utf8Slice(text, buffer.SelectionEnd()));
  switch (_contentType) {
    case InputContentType::Standard:
    case InputContentType::Password: return true;
    case InputContentType::Pin: return IsDigit(c);
    case InputContentType::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c);
    case InputContentType::IntegerNumber: return (IsDigit(c) && !beforeSign) || sign;
    case InputContentType::DecimalNumber:
      if (c == '.') return !beforeSign && outside.find('.') == std::string::npos;
      return (IsDigit(c) && !beforeSign) || sign;
  }
  return false;
}

// Replays the text into a scratch buffer, so each character is judged against those kept before
// it: as a decimal number, "1.2.3" becomes "1.23". DecodeUtf8 advances the offset, refused
// characters included.
std::string InputField::Filtered(std::string_view text) const {
  TextEditBuffer kept;
  for (std::size_t offset = 0; offset < text.size();) {
    char32_t c = DecodeUtf8(text, offset);
    if (!Accepts(kept, c)) continue;
    std::string one;
    AppendUtf8(one, c);
    kept.Insert(one);
  }
  return kept.GetText();
}

void InputField::TypeText(std::string_view typed) {
  bool changed = false;
  for (std::size_t offset = 0; offset < typed.size();) {
    char32_t c = DecodeUtf8(typed, offset);
    if (c == '\r') c = '\n';
    if (!Accepts(_buffer, c)) continue;
    std::string one;
    AppendUtf8(one, c);
    // Insert stands first so that short-circuiting cannot skip it once something has changed.
    // Listeners then hear one change for the whole batch.
    changed = _buffer.Insert(one) || changed;
  }
  if (changed) Changed(true);
}

void InputField::Changed(bool notify) {
  RestartBlink();
  // The label is brought up to date before listeners run, so they find it matching the text.
  UpdateLabel();
  if (notify) onValueChanged.Invoke(_buffer.GetText());
}

// ----- settings

void InputField::SetTextComponent(Text* text) {
  _textComponent.Reset(text);
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  _placeholder.Reset(placeholder);
  UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
  // Zero means no limit, and negative limits become zero. Setting the text again cuts what no
  // longer fits, "hello" to "hel" at 3, and notifies only if something was lost.
  _characterLimit = limit < 0 ? 0 : limit;
  SetText(_buffer.GetText());
}

void InputField::SetContentType(InputContentType type) {
  _contentType = type;
  SetText(_buffer.GetText());
}

void InputField::SetCaretPosition(std::size_t position) {
  _buffer.SetCaret(position);
  RestartBlink();
  UpdateLabel();
}

void InputField::SelectAll() {
  _buffer.SelectAll();
  UpdateLabel();
}

bool InputField::IsMasked() const {
  return _contentType == InputContentType::Password || _contentType == InputContentType::Pin;
}

std::string InputField::Masked(std::string_view text) const {
  if (!IsMasked()) return std::string(text);
  std::string stars;
  // One mask per code point, not per byte, keeps caret and selection indices valid in the masked
  // text.
  for (std::size_t i = Utf8Length(text); i > 0; --i) stars += _asterisk;
  return stars;
}

std::string InputField::DisplayText() const {
  std::string shown = Masked(_buffer.GetText());
  const std::string& composition = Input::CompositionString();
  if (_focused && !_readOnly && !composition.empty()) {
    // The composition is shown at the caret but is not in the buffer yet. The caret counts code
    // points while insert needs a byte offset, hence the conversion.
    shown.insert(Utf8Offset(shown, _buffer.Caret()), Masked(composition));
  }
  return shown;
}

// ----- focus

void InputField::ActivateInputField() {
  // A click that follows selection arrives here a second time; returning early keeps _textOnFocus
  // and the selection as they were.
  if (_focused || !IsActiveAndEnabled() || !IsInteractable()) return;
  _focused = true;
  _textOnFocus = _buffer.GetText();
  if (_focusSelectAll) _buffer.SelectAll();
  else _buffer.MoveEnd(false);
  RestartBlink();
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!_focused) return;
  // Cleared before onEndEdit, so a listener that disables or deselects the field does not raise
  // the event again.
  _focused = false;
  _buffer.SetCaret(_buffer.Caret());
  UpdateLabel();
  onEndEdit.Invoke(_buffer.GetText());
}

void InputField::Cancel() {
  bool changed = _buffer.GetText() != _textOnFocus;
  _buffer.SetText(_textOnFocus);
  _buffer.MoveEnd(false);
  if (changed) Changed(true);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  // Read before the base call, which may select the field and so focus it. The press that gives
  // focus keeps the initial selection; only later presses place the caret.
  bool wasFocused = _focused;
  Selectable::OnPointerDown(eventData);
  Text* text = _textComponent.Get();
  if (!wasFocused || !text || eventData.button != MouseButton::Left) return;
  RectTransform* rect = text->GetRectTransform();
  if (!rect) return;
  std::size_t index = text->Layout().IndexAt(text->ShownFont(), rect->ScreenToLocalPoint(eventData.position));
  _buffer.SetCaret(index, Shift());
  RestartBlink();
  UpdateLabel();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button == MouseButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

// ----- editing, once per frame while selected

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!_focused) return;
  if (!ProcessKeys()) return;  // editing ended
  if (!_readOnly) TypeText(Input::InputString());
  eventData.Use();
}

// Returns false when a key ended editing.
bool InputField::ProcessKeys() {
  bool shift = Shift();
  if (Input::GetKeyDown(KeyCode::Escape)) {
    // Restoring first lets onEndEdit report the text from before editing.
    Cancel();
    DeactivateInputField();
    return false;
  }
  bool enter = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  if (enter && _lineType == InputLineType::SingleLine) {
    DeactivateInputField();
    return false;
  }
  bool moved = true;
  if (Control() && Input::GetKeyDown(KeyCode::A)) _buffer.SelectAll();
  else if (Input::GetKeyDown(KeyCode::LeftArrow)) _buffer.MoveLeft(shift);
  else if (Input::GetKeyDown(KeyCode::RightArrow)) _buffer.MoveRight(shift);
  else if (Input::GetKeyDown(KeyCode::Home)) _buffer.MoveHome(shift);
  else if (Input::GetKeyDown(KeyCode::End)) _buffer.MoveEnd(shift);
  else moved = false;
  if (moved) Changed(false);
  // A read-only field still moves its caret and selects, but nothing below may alter it.
  if (_readOnly) return true;
  bool edited = false;
  if (Input::GetKeyDown(KeyCode::Backspace)) edited = _buffer.Backspace();
  if (Input::GetKeyDown(KeyCode::Delete)) edited = _buffer.Delete() || edited;
  if (enter) edited = _buffer.Insert("\n") || edited;
  if (edited) Changed(true);
  return true;
}

// ----- display

void InputField::RestartBlink() { _blinkStart = Time::unscaledTime(); }

void InputField::UpdateLabel() {
  std::string shown = DisplayText();
  if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(shown.empty());
  Text* text = _textComponent.Get();
  if (!text) return;
  text->SetTranslated(false);  // what the pupil typed, as typed
  text->SetText(shown);
  TextCaret caret;
  caret.active = _focused;
  double period = _caretBlinkRate > 0.0f ? 1.0 / _caretBlinkRate : 0.0;
  double phase = period > 0.0 ? std::fmod(Time::unscaledTime() - _blinkStart, period) : 0.0;
  // The caret shows for the first half of each period: at a rate of 2, 0.25 of every 0.5 seconds.
  // With a rate of zero, phase and period are both 0 and the small margin keeps the caret steadily
  // visible.
  caret.visible = _focused && phase < period * 0.5 + 1e-9;
  std::size_t composing = _focused && !_readOnly ? Utf8Length(Input::CompositionString()) : 0;
  // DisplayText put the composition in at the caret, so the drawn caret moves past it.
  caret.position = _buffer.Caret() + composing;
  caret.selectionBegin = _buffer.SelectionBegin();
  caret.selectionEnd = _focused ? _buffer.SelectionEnd() : _buffer.SelectionBegin();
  caret.caretColor = _caretColor;
  caret.selectionColor = _selectionColor;
  text->SetCaret(caret);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

// Blinking and composition change without any edit, so the label is refreshed each frame.
void InputField::LateUpdate() { UpdateLabel(); }

} // namespace Corvel
