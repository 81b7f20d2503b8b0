#pragma once
// A choice on a block; its value is the chosen option's text, the empty
// text when nothing is chosen. Values are recomputed like a typed literal's,
// on every change of the selection.
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Dropdown;
}

class Pyx_BlockSectionHeader_Dropdown : public Corvel::Behaviour,
                                        public I_Pyx_BlockSectionHeaderItem,
                                        public I_Pyx_BlockSectionHeaderInput {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;
  I_Pyx_Spot* Spot() override;
  float FloatValue() override { return _values.floatValue; }
  std::string StringValue() override { return _values.stringValue; }
  Pyx_InputValues InputValues() override { return _values; }
  void UpdateValues() override;

  Corvel::Dropdown* Field();

protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

private:
  void OnSelectionChanged(int index);

  Corvel::Ref<Corvel::Dropdown> _dropdown;
  Pyx_InputValues _values;
};
