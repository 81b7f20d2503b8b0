#pragma once
// A one-line (or multi-line) text entry. Clicking or selecting it gives it
// focus; while focused it edits from the frame's typed text
// (Input::InputString, Korean included, with the IME's composition shown at
// the caret until it is committed) and from keys: Backspace, Delete, Left and
// Right (with Shift to select), Home, End, Ctrl+A, Return to end editing (a
// new line when multi-line), Escape to end editing and restore the text it
// had on focus. The caret and the selection count code points. A password
// field shows one asterisk per character; a read-only field takes focus and
// moves its caret but never changes its text; the number content types
// accept only what makes a number. onValueChanged hears every change of the
// text, onEndEdit the end of editing. The field drives a child Text (what is
// shown, with the caret marked for the renderer) and a placeholder graphic
// shown while the text is empty.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextEditBuffer.h"

namespace Corvel {

class Graphic;
class Text;

enum class InputContentType : std::int32_t {
  Standard = 0, IntegerNumber = 1, DecimalNumber = 2, Alphanumeric = 3, Password = 4, Pin = 5
};
enum class InputLineType : std::int32_t { SingleLine = 0, MultiLineNewline = 1 };

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
  static constexpr float kDefaultCaretBlinkRate = 0.85f;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return _buffer.GetText(); }
  // Keeps only what the content type and the character limit allow.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  Text* TextComponent() const { return _textComponent.Get(); }
  void SetTextComponent(Text* text);
  Graphic* Placeholder() const { return _placeholder.Get(); }
  void SetPlaceholder(Graphic* placeholder);
  int CharacterLimit() const { return _characterLimit; }
  void SetCharacterLimit(int limit);
  InputContentType ContentType() const { return _contentType; }
  void SetContentType(InputContentType type);
  InputLineType LineType() const { return _lineType; }
  void SetLineType(InputLineType type) { _lineType = type; }
  bool ReadOnly() const { return _readOnly; }
  void SetReadOnly(bool value) { _readOnly = value; }
  const std::string& AsteriskChar() const { return _asterisk; }
  void SetAsteriskChar(std::string asterisk) { _asterisk = std::move(asterisk); }
  bool OnFocusSelectAll() const { return _focusSelectAll; }
  void SetOnFocusSelectAll(bool value) { _focusSelectAll = value; }
  float CaretBlinkRate() const { return _caretBlinkRate; }
  void SetCaretBlinkRate(float rate) { _caretBlinkRate = rate; }
  Color CaretColor() const { return _caretColor; }
  void SetCaretColor(Color color) { _caretColor = color; }
  Color SelectionColor() const { return _selectionColor; }
  void SetSelectionColor(Color color) { _selectionColor = color; }

  bool IsFocused() const { return _focused; }
  std::size_t CaretPosition() const { return _buffer.Caret(); }
  void SetCaretPosition(std::size_t position);
  std::size_t SelectionAnchorPosition() const { return _buffer.Anchor(); }
  void SelectAll();
  void ActivateInputField();
  void DeactivateInputField();

  // What the text component shows: the text, masked for passwords, with the
  // composition at the caret while focused.
  std::string DisplayText() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

private:
  bool IsMasked() const;
  bool Accepts(const TextEditBuffer& buffer, char32_t c) const;
  std::string Masked(std::string_view text) const;
  std::string Filtered(std::string_view text) const;
  void TypeText(std::string_view typed);
  bool ProcessKeys();
  void Cancel();
  void Changed(bool notify);
  void RestartBlink();
  void UpdateLabel();

  TextEditBuffer _buffer;
  Ref<Text> _textComponent;
  Ref<Graphic> _placeholder;
  int _characterLimit = 0;
  InputContentType _contentType = InputContentType::Standard;
  InputLineType _lineType = InputLineType::SingleLine;
  bool _readOnly = false;
  std::string _asterisk = "*";
  bool _focusSelectAll = true;
  float _caretBlinkRate = kDefaultCaretBlinkRate;
  Color _caretColor{0.196f, 0.196f, 0.196f, 1.0f};
  Color _selectionColor{0.659f, 0.808f, 1.0f, 0.753f};

  bool _focused = false;
  std::string _textOnFocus;
  double _blinkStart = 0.0;
};

} // namespace Corvel
