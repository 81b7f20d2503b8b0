#pragma once
// The name of a variable written on a block (the variable-read operation
// carries one). Its value is always its text, as text.
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/model/Pyx_ItemSize.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Text;
}

class Pyx_BlockSectionHeader_VariableLabel : public Corvel::Behaviour,
                                             public I_Pyx_BlockSectionHeaderItem,
                                             public I_Pyx_BlockSectionHeaderInput {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  Corvel::Vector2 Size() const override;
  I_Pyx_Spot* Spot() override;
  float FloatValue() override;
  std::string StringValue() override;
  Pyx_InputValues InputValues() override;
  void UpdateValues() override;

  // The label showing the name; the palette's variable entries write it.
  Corvel::Text* Label();

protected:
  void OnEnable() override;
  void Start() override;

private:
  Corvel::Ref<Corvel::Text> _text;
  Pyx_InputValues _values;
  mutable Pyx_ItemSize::LabelSize _size;
};
