#pragma once
// The panel that makes new variables: a name field (child 1) and a Create
// button (child 2). Each new name gets a viewer row right after the panel
// and the value "0". A name that is blank, or that exists already, makes
// nothing: the existing variable keeps its value and its one row.
#include <optional>
#include <string>

#include "blocks/interfaces/I_Pyx_NewVariablePanel.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"

namespace Corvel {
class Button;
class InputField;
} // namespace Corvel

class Pyx_UI_NewVariablePanel : public Corvel::Behaviour, public I_Pyx_NewVariablePanel {
public:
  void OnButtonCreateVariable();
  void CreateVariable(const std::string& varName) override;
  // The row template made in code, in place of variablePanelTemplate.
  void SetRowTemplate(Corvel::Template rowTemplate) { _rowTemplate = std::move(rowTemplate); }

  // The resource path of the variable row's template.
  std::string variablePanelTemplate;

protected:
  void Awake() override;
  void Start() override;

private:
  const Corvel::Template* RowTemplate();

  Corvel::Ref<Corvel::Button> _buttonCreate;
  Corvel::Ref<Corvel::InputField> _inputVarName;
  std::optional<Corvel::Template> _rowTemplate;
};
