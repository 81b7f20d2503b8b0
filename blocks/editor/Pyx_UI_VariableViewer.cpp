/*
 * Carries a variable's value both ways between Pyx_VariablesManager and the row's input field,
 * under the name read from the label. Change events bring the stored value into the field, and the
 * end of an edit sends the field's text back. Listeners are held only while the row is enabled.
 */
#include "blocks/editor/Pyx_UI_VariableViewer.h"

#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

void Pyx_UI_VariableViewer::Awake() {
  if (Owner()->ChildCount() > 1) _inputField = Owner()->GetChild(1)->GetComponent<Corvel::InputField>();
  ReadName();
}

// A row made on a palette page that is not shown is switched off with it,
// and still has its name.
void Pyx_UI_VariableViewer::ReadName() {
  if (Owner()->ChildCount() == 0) return;
  // With no text found, the name read before stays.
  if (auto* text = Owner()->GetChild(0)->GetComponentInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes)) {
    _variable = text->GetText();
  }
}

void Pyx_UI_VariableViewer::OnEnable() {
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnAnyVariableValueChanged,
                                    {this, &Pyx_UI_VariableViewer::UpdateViewerValue});
  if (_inputField) _inputField->onEndEdit.AddListener({this, &Pyx_UI_VariableViewer::OnEndEdit});
}

void Pyx_UI_VariableViewer::OnDisable() {
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnAnyVariableValueChanged,
                                   {this, &Pyx_UI_VariableViewer::UpdateViewerValue});
  if (_inputField) _inputField->onEndEdit.RemoveListener({this, &Pyx_UI_VariableViewer::OnEndEdit});
}

void Pyx_UI_VariableViewer::Start() {
  // The order matters: the field takes the stored value first, so writing it back changes nothing.
  // The other way round, the field's initial text would overwrite the stored value.
  UpdateViewerValue();
  UpdateVariableValue();
}

void Pyx_UI_VariableViewer::UpdateViewerValue() {
  Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  // Set without notifying, so that showing a value is not reported as a change to the field.
  if (_inputField && variables) _inputField->SetTextWithoutNotify(variables->GetVariableStringValue(_variable));
}

void Pyx_UI_VariableViewer::UpdateVariableValue() {
  Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  // A row without a name stores nothing.
  if (_inputField && variables && !_variable.empty()) variables->AddOrUpdateVariable(_variable, _inputField->GetText());
}

void Pyx_UI_VariableViewer::OnEndEdit(const std::string&) { UpdateVariableValue(); }

void Pyx_UI_VariableViewer::RefreshViewer() {
  // The name comes first, since both calls below look the variable up by it.
  ReadName();
  UpdateViewerValue();
  UpdateVariableValue();
}
