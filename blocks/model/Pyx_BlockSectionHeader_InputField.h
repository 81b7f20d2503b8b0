#pragma once
// A literal typed into a block. Its values are recomputed when it is
// enabled, before its first frame and on every change of the text; reading
// them costs nothing. When it is disabled, it clears every listener of the
// field's change event, those of other components included. When editing
// ends, a number above the largest its programming environment accepts is
// brought back to that number, in the field where the pupil sees it.
// A field holds at most kMaxCharacters characters, typed or loaded: nothing
// a block does needs more, and a 100,000-character text pasted or saved
// into a move would be carried through every read and every layout.
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class InputField;
}

class Pyx_BlockSectionHeader_InputField : public Corvel::Behaviour,
                                          public I_Pyx_BlockSectionHeaderItem,
                                          public I_Pyx_BlockSectionHeaderInput {
public:
  static constexpr int kMaxCharacters = 64;

  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;
  I_Pyx_Spot* Spot() override;
  float FloatValue() override { return _values.floatValue; }
  std::string StringValue() override { return _values.stringValue; }
  Pyx_InputValues InputValues() override { return _values; }
  void UpdateValues() override;

  Corvel::InputField* Field();
  // What the end of an edit does to the text: a number above the
  // environment's largest becomes that number. A headless run applies it
  // to a loaded program's inputs, as the pupil's typing would have.
  void KeepWithinLargestNumber();

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  void OnTextChanged(const std::string& text);
  void OnEditEnded(const std::string& text);

  Corvel::Ref<Corvel::InputField> _inputField;
  Pyx_InputValues _values;
};
