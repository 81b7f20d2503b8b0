#pragma once
// The scene's variables: names to text values, in the order they were
// added. Every change raises OnAnyVariableValueChanged (the viewers show
// it); a name added or removed also raises OnAnyVariableAddedOrRemoved
// first (the variable blocks' dropdowns list the names again).
#include <string>
#include <utility>
#include <vector>

#include "blocks/interfaces/I_Pyx_NewVariablePanel.h"
#include "blocks/model/Pyx_InputValues.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Pyx_VariablesManager : public Corvel::Behaviour {
public:
  using Variables = std::vector<std::pair<std::string, std::string>>;

  static inline Corvel::Ref<Pyx_VariablesManager> instance;

  bool ContainsVariable(const std::string& variable) const;
  void AddOrUpdateVariable(const std::string& variable, const std::string& value);
  void RemoveVariable(const std::string& variable);
  // The empty text for a name that does not exist.
  std::string GetVariableStringValue(const std::string& variable) const;
  // 0 for a name that does not exist or a value that is not a number.
  float GetVariableFloatValue(const std::string& variable) const;
  // (value, number, is text) for a known name; (empty, 0, not text) for a
  // name that does not exist, so adding to it starts from the number 0.
  Pyx_InputValues GetVariableValues(const std::string& variable) const;
  // Through the palette's new-variable panel, when the scene has one.
  void CreateAndAddVarToPanel(const std::string& variable);

  const Variables& variablesList() const { return _variablesList; }

  Corvel::Ref<I_Pyx_NewVariablePanel> newVariablePanel;

protected:
  void Awake() override;

private:
  const std::string* Find(const std::string& variable) const;

  Variables _variablesList;
};
