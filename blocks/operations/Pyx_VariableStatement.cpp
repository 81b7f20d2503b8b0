/*
 * Keeps the name dropdown of the variable statements in step with the variables manager, and runs
 * the two statements that write to it. At start a block finds the dropdown behind input 0 and
 * listens for names being added or removed; that event rebuilds the options. The name last chosen
 * is kept as text in _lastValue, because an index would point at another name once the list has
 * changed. When a block runs, it reads its inputs, changes the manager through Variables() and
 * then passes control on, even when there is no manager.
 */
#include "blocks/operations/Pyx_VariableStatement.h"

#include <vector>

#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/operations/Pyx_OperationRules.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void Pyx_VariableStatement::OnStart() {
  _variablesManager = Pyx_VariablesManager::instance;
  I_Pyx_BlockSectionHeaderInput* input = Input0(0);
  _dropdown = input && input->Transform() ? input->Transform()->Owner()->GetComponent<Corvel::Dropdown>() : nullptr;
  if (_dropdown) _dropdown->onValueChanged.AddListener({this, &Pyx_VariableStatement::OnNameChosen});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnAnyVariableAddedOrRemoved,
                                    {this, &Pyx_VariableStatement::PopulateDropdown});
  // A block taken from the palette after the variables were made lists
  // them at once, not only after the next name is added.
  PopulateDropdown();
}

void Pyx_VariableStatement::OnDisable() {
  Pyx_InstructionBase::OnDisable();
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnAnyVariableAddedOrRemoved,
                                   {this, &Pyx_VariableStatement::PopulateDropdown});
}

// Looks the instance up again while the cached reference is empty, so a block started before the
// manager awoke still finds it later. The result can be null, and the callers test it.
Pyx_VariablesManager* Pyx_VariableStatement::Variables() {
  if (!_variablesManager) _variablesManager = Pyx_VariablesManager::instance;
  return _variablesManager.Get();
}

void Pyx_VariableStatement::OnNameChosen(int) {
  if (_dropdown) _lastValue = _dropdown->SelectedText();
}

void Pyx_VariableStatement::PopulateDropdown() {
  if (!_dropdown) return;
  // OnNameChosen writes _lastValue, so the name is copied before the dropdown is touched.
  const std::string keep = _lastValue;
  std::vector<std::string> names;
  int chosen = Corvel::Dropdown::kNone;
  if (Pyx_VariablesManager* variables = Variables()) {
    for (const auto& [name, value] : variables->variablesList()) {
      // The size before the push is the index this name is about to get: with "a" and "b" in the
      // manager and "b" kept, chosen becomes 1. A name that has been removed leaves chosen at
      // kNone.
      if (name == keep && chosen == Corvel::Dropdown::kNone) chosen = static_cast<int>(names.size());
      names.push_back(name);
    }
  }
  _dropdown->ClearOptions();
  _dropdown->AddOptions(names);
  _dropdown->RefreshShownValue();
  _dropdown->SetValue(chosen);
  if (I_Pyx_BlockSectionHeaderInput* input = Input0(0)) input->UpdateValues();
}

void Pyx_Ins_SetVariable::Function() {
  std::string name = StringOf(Input0(0));
  std::string value = StringOf(Input0(1));
  if (Pyx_VariablesManager* variables = Variables()) variables->AddOrUpdateVariable(name, value);
  ExecuteNextInstruction();
}

void Pyx_Ins_AddVariable::Function() {
  std::string name = StringOf(Input0(0));
  Pyx_InputValues amount = ValuesOf(Input0(1));
  if (Pyx_VariablesManager* variables = Variables()) {
    Pyx_InputValues old = variables->GetVariableValues(name);
    variables->AddOrUpdateVariable(name, Pyx_OperationRules::AddToVariable(old, amount));
  }
  ExecuteNextInstruction();
}
