#pragma once
// Keeps an input field as wide as its text: max(70, the text's preferred
// width + 35) on every change; the height stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class InputField;
}

class Pyx_InputFieldDynamicResize : public Corvel::Behaviour {
public:
  void Resize();

  float _minWidth = 70;
  float _offset = 35;

protected:
  void OnEnable() override;
  void Start() override { Resize(); }
  void OnDisable() override;

private:
  void OnTextChanged(const std::string& text);

  Corvel::Ref<Corvel::InputField> _inputField;
};
