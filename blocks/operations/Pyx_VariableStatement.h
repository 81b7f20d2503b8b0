#pragma once
// Base of the two statements that change a variable: input 0 is a dropdown
// of the variable names, listed again whenever a name is added or removed,
// keeping the name that was chosen.
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"

namespace Corvel {
class Dropdown;
}
class Pyx_VariablesManager;

class Pyx_VariableStatement : public Pyx_InstructionBase {
public:
  void OnStart() override;
  void PopulateDropdown();

  const std::string& LastValue() const { return _lastValue; }

protected:
  void OnDisable() override;
  Pyx_VariablesManager* Variables();

private:
  void OnNameChosen(int index);

  Corvel::Ref<Pyx_VariablesManager> _variablesManager;
  Corvel::Ref<Corvel::Dropdown> _dropdown;
  std::string _lastValue;
};

// Sets the variable chosen in input 0 to the text of input 1.
class Pyx_Ins_SetVariable : public Pyx_VariableStatement {
public:
  void Function() override;
};

// Adds input 1 to the variable chosen in input 0: the numbers' sum, or the
// texts joined when either is text. A variable that does not exist starts
// from the number 0.
class Pyx_Ins_AddVariable : public Pyx_VariableStatement {
public:
  void Function() override;
};
