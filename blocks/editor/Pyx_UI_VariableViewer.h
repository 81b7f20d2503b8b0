#pragma once
// One variable row: the name (the text on child 0) and a field (child 1)
// that shows the variable's value as it changes and stores what the pupil
// types when editing ends.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class InputField;
}

class Pyx_UI_VariableViewer : public Corvel::Behaviour {
public:
  void UpdateViewerValue();
  void UpdateVariableValue();
  void RefreshViewer();
  const std::string& Variable() const { return _variable; }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  void ReadName();
  void OnEndEdit(const std::string& text);

  std::string _variable;
  Corvel::Ref<Corvel::InputField> _inputField;
};
