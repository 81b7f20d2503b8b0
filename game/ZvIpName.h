#pragma once
// Gives the input field it sits on a distinct name, "InputField" followed by
// a process-wide counter (InputField1, InputField2, ...), before its first
// frame.
#include "engine/core/Behaviour.h"

namespace Halvorn::Zarvo {

class ZvIpName : public Corvel::Behaviour {
public:
  void Start() override;
};

} // namespace Halvorn::Zarvo
