/*
 * Makes a variable from the typed name, together with the row that shows it. The Create button
 * hands the field's text to CreateVariable, which trims it, turns away blank or known names,
 * places a row and stores the value. Awake finds the field and button by child position, so their
 * order matters; Start then connects the click.
 */
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"

#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateResource.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

std::string Trimmed(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  // In " my var " the first letter is at 1 and the last at 6, so 6 - 1 + 1 = 6 characters are
  // kept, the inner space included.
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

Corvel::SceneObject* ChildAt(Corvel::SceneObject* object, int index) {
  // A null object gives null back, so lookups can be nested without checks between them.
  return object && object->ChildCount() > index ? object->GetChild(index) : nullptr;
}

} // namespace

void Pyx_UI_NewVariablePanel::Awake() {
  if (Corvel::SceneObject* field = ChildAt(Owner(), 1)) _inputVarName = field->GetComponent<Corvel::InputField>();
  if (Corvel::SceneObject* button = ChildAt(Owner(), 2)) _buttonCreate = button->GetComponent<Corvel::Button>();
}

void Pyx_UI_NewVariablePanel::Start() {
  if (_buttonCreate) _buttonCreate->onClick.AddListener({this, &Pyx_UI_NewVariablePanel::OnButtonCreateVariable});
}

// The field keeps its text, so similar names are quick to type.
void Pyx_UI_NewVariablePanel::OnButtonCreateVariable() {
  if (_inputVarName && !_inputVarName->GetText().empty()) CreateVariable(_inputVarName->GetText());
}

const Corvel::Template* Pyx_UI_NewVariablePanel::RowTemplate() {
  // A template given through SetRowTemplate wins, and a loaded one is kept for later rows.
  if (!_rowTemplate && !variablePanelTemplate.empty()) {
    if (auto resource = Corvel::Resources::Load<Corvel::TemplateResource>(variablePanelTemplate)) {
      _rowTemplate = resource->Get();
    }
  }
  return _rowTemplate ? &*_rowTemplate : nullptr;
}

void Pyx_UI_NewVariablePanel::CreateVariable(const std::string& varName) {
  const std::string name = Trimmed(varName);
  Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  if (name.empty() || !variables || variables->ContainsVariable(name)) return;
  const Corvel::Template* row = RowTemplate();
  Corvel::SceneObject* made = row ? row->Instantiate(Owner()->Parent()) : nullptr;
  if (made) {
    made->SetSiblingIndex(Owner()->GetSiblingIndex() + 1);
    Corvel::SceneObject* label = ChildAt(ChildAt(ChildAt(ChildAt(made, 0), 0), 0), 0);
    if (auto* text = label ? label->GetComponent<Corvel::Text>() : nullptr) text->SetText(name);
  }
  // Stored even when no row could be made, and before the refresh, so the variable exists when the
  // viewer looks.
  variables->AddOrUpdateVariable(name, "0");
  if (auto* viewer = made ? made->GetComponent<Pyx_UI_VariableViewer>() : nullptr) viewer->RefreshViewer();
}
