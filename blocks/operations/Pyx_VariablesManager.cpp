/*
 * Keeps the variables as a flat list of name and text pairs and announces changes through the
 * events manager. Lookups are a linear search by exact name, and the getters differ only in how
 * they turn the found text into a result. The list is changed before an event is raised, so a
 * listener that reads it back sees the new state.
 */
#include "blocks/operations/Pyx_VariablesManager.h"

#include <algorithm>

#include "blocks/model/Pyx_EventsManager.h"
#include "engine/text/NumberText.h"

void Pyx_VariablesManager::Awake() {
  // The manager that awoke last becomes the instance, and it starts with no variables.
  instance = this;
  _variablesList.clear();
}

const std::string* Pyx_VariablesManager::Find(const std::string& variable) const {
  // The result points into the list, so it holds only until the list next changes; the getters
  // copy or parse it at once.
  for (const auto& [name, value] : _variablesList) {
    if (name == variable) return &value;
  }
  return nullptr;
}

bool Pyx_VariablesManager::ContainsVariable(const std::string& variable) const { return Find(variable) != nullptr; }

void Pyx_VariablesManager::AddOrUpdateVariable(const std::string& variable, const std::string& value) {
  auto it = std::find_if(_variablesList.begin(), _variablesList.end(),
                         [&](const auto& entry) { return entry.first == variable; });
  if (it != _variablesList.end()) {
    // An update keeps the entry's place in the list and does not raise the names event, so the
    // dropdowns are not rebuilt for a mere change of value.
    it->second = value;
  } else {
    _variablesList.emplace_back(variable, value);
    Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnAnyVariableAddedOrRemoved);
  }
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnAnyVariableValueChanged);
}

void Pyx_VariablesManager::RemoveVariable(const std::string& variable) {
  std::erase_if(_variablesList, [&](const auto& entry) { return entry.first == variable; });
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnAnyVariableAddedOrRemoved);
}

std::string Pyx_VariablesManager::GetVariableStringValue(const std::string& variable) const {
  const std::string* value = Find(variable);
  return value ? *value : std::string();
}

float Pyx_VariablesManager::GetVariableFloatValue(const std::string& variable) const {
  const std::string* value = Find(variable);
  return value ? Corvel::ParseNumberOr0(*value) : 0.0f;
}

Pyx_InputValues Pyx_VariablesManager::GetVariableValues(const std::string& variable) const {
  const std::string* value = Find(variable);
  if (!value) return Pyx_InputValues{std::string(), 0.0f, false};
  return Pyx_InputValues::FromText(*value);
}

void Pyx_VariablesManager::CreateAndAddVarToPanel(const std::string& variable) {
  if (newVariablePanel) newVariablePanel->CreateVariable(variable);
}
