#pragma once
// A header item that yields a value: a literal field or dropdown, a variable
// label, or an operation block that fills the input and is evaluated on
// every read.
#include <string>

#include "blocks/model/Pyx_InputValues.h"

namespace Corvel {
class Transform;
}
class I_Pyx_Spot;

class I_Pyx_BlockSectionHeaderInput {
public:
  virtual ~I_Pyx_BlockSectionHeaderInput() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual I_Pyx_Spot* Spot() = 0;
  virtual float FloatValue() = 0;
  virtual std::string StringValue() = 0;
  virtual Pyx_InputValues InputValues() = 0;
  virtual void UpdateValues() = 0;
};
