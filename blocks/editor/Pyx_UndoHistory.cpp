#include "blocks/editor/Pyx_UndoHistory.h"

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_OfferedBlocks.h"
#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "engine/log/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

// Nested blocks are placed by the layout, which may not have run since the
// edit; without this, a later snapshot of the same program would differ in
// their positions and count as an edit.
void Pyx_UndoHistory::LayOut(I_Pyx_ProgrammingEnv* env) {
  if (!env) return;
  env->UpdateBlocksList();
  for (const auto& block : env->BlocksList()) {
    auto* rect = block && block->Transform() ? dynamic_cast<Corvel::RectTransform*>(block->Transform()) : nullptr;
    if (rect) Corvel::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

void Pyx_UndoHistory::Record() {
  if (instance) instance->RecordEdit();
}

void Pyx_UndoHistory::Awake() {
  instance = this;
  if (!programmingEnv) programmingEnv = Owner()->GetWorld().FindObjectOfType<I_Pyx_ProgrammingEnv>();
}

void Pyx_UndoHistory::OnEnable() {
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_UndoHistory::RecordEdit});
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnAnyVariableAddedOrRemoved, {this, &Pyx_UndoHistory::RecordEdit});
}

void Pyx_UndoHistory::OnDisable() {
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnPointerUpEnd, {this, &Pyx_UndoHistory::RecordEdit});
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnAnyVariableAddedOrRemoved, {this, &Pyx_UndoHistory::RecordEdit});
}

void Pyx_UndoHistory::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
}

// The program the scene starts with is the first state, not an edit.
void Pyx_UndoHistory::Start() { Clear(); }

void Pyx_UndoHistory::Clear() {
  _undo.assign(1, Take());
  _redo.clear();
  _pending = false;
  HearFieldsAndDropdowns();
}

void Pyx_UndoHistory::RecordEdit() {
  if (Corvel::Time::frameCount() <= _quietUntilFrame || _pending) return;
  _pending = true;
  _pendingFrame = Corvel::Time::frameCount();
}

void Pyx_UndoHistory::LateUpdate() {
  if (_pending && Corvel::Time::frameCount() > _pendingFrame && !PointerHeld()) TakeIfChanged();
}

Pyx_UndoHistory::Snapshot Pyx_UndoHistory::Take() const {
  LayOut(programmingEnv.Get());
  Snapshot snapshot;
  snapshot.program = Pyx_ProgramFile::ProgramText(programmingEnv.Get());
  if (Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get()) snapshot.variables = variables->variablesList();
  return snapshot;
}

void Pyx_UndoHistory::TakeIfChanged() {
  _pending = false;
  Snapshot now = Take();
  // Values change while a program runs; only the names are the pupil's edit.
  auto sameNames = [](const Snapshot& a, const Snapshot& b) {
    if (a.variables.size() != b.variables.size()) return false;
    for (std::size_t i = 0; i < a.variables.size(); ++i) {
      if (a.variables[i].first != b.variables[i].first) return false;
    }
    return true;
  };
  if (!_undo.empty() && _undo.back().program == now.program && sameNames(_undo.back(), now)) return;
  _undo.push_back(std::move(now));
  if (static_cast<int>(_undo.size()) > kStepsKept + 1) _undo.erase(_undo.begin());
  _redo.clear();
  HearFieldsAndDropdowns();
}

bool Pyx_UndoHistory::Undo() {
  if (!Pyx_EditingRule::MayEditProgram()) return false;
  if (_pending) TakeIfChanged();
  if (_undo.size() < 2 || !MayRestore(_undo[_undo.size() - 2])) return false;
  _redo.push_back(std::move(_undo.back()));
  _undo.pop_back();
  Restore(_undo.back());
  return true;
}

bool Pyx_UndoHistory::Redo() {
  if (!Pyx_EditingRule::MayEditProgram()) return false;
  if (_pending) TakeIfChanged();
  if (_redo.empty() || !MayRestore(_redo.back())) return false;
  _undo.push_back(std::move(_redo.back()));
  _redo.pop_back();
  Restore(_undo.back());
  return true;
}

// A step may hold blocks the canvas no longer offers (its level's set
// changed under it); such a step is never put back.
bool Pyx_UndoHistory::MayRestore(const Snapshot& snapshot) const {
  const std::vector<std::string> outside = Pyx_OfferedBlocks::Outside(programmingEnv.Get(), snapshot.program);
  if (outside.empty()) return true;
  Corvel::Log::Warning("Pyx_UndoHistory: a step holds blocks this canvas does not offer: {0}",
                       Pyx_OfferedBlocks::Listed(outside));
  return false;
}

void Pyx_UndoHistory::Restore(const Snapshot& snapshot) {
  I_Pyx_ProgrammingEnv* env = programmingEnv.Get();
  if (!env) return;
  _quietUntilFrame = Corvel::Time::frameCount() + 1;
  _pending = false;
  // RemoveBlock takes each trigger off the execution manager at once; the
  // old blocks themselves go at the end of the frame.
  env->UpdateBlocksList();
  const Pyx_RefArray<I_Pyx_Block> old = env->BlocksList();
  for (const auto& block : old) Pyx_BlockUtils::RemoveBlock(block.Get());
  RestoreVariables(snapshot);
  Pyx_LoadReport report = Pyx_ProgramFile::LoadText(snapshot.program, env);
  if (!report.ok) Corvel::Log::Error("Pyx_UndoHistory: a snapshot did not load again: {0}", report.error);
  HearFieldsAndDropdowns();
}

void Pyx_UndoHistory::RestoreVariables(const Snapshot& snapshot) {
  Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  if (!variables) return;
  const Pyx_VariablesManager::Variables now = variables->variablesList();
  for (const auto& [name, value] : now) {
    bool kept = false;
    for (const auto& saved : snapshot.variables) kept = kept || saved.first == name;
    if (!kept) variables->RemoveVariable(name);
  }
  // A variable undone takes its viewer row with it; redoing makes the row
  // again through the new-variable panel.
  Corvel::World& world = Owner()->GetWorld();
  for (auto* viewer : world.FindObjectsOfType<Pyx_UI_VariableViewer>(Corvel::IncludeInactive::Yes)) {
    if (!variables->ContainsVariable(viewer->Variable())) world.Destroy(viewer->Owner());
  }
  for (const auto& [name, value] : snapshot.variables) {
    if (variables->ContainsVariable(name)) continue;
    variables->CreateAndAddVarToPanel(name);
    variables->AddOrUpdateVariable(name, value);
  }
}

// Every field and dropdown on the canvas reports its changes; listeners are
// taken off first so that none is heard twice.
void Pyx_UndoHistory::HearFieldsAndDropdowns() {
  I_Pyx_ProgrammingEnv* env = programmingEnv.Get();
  if (!env || !env->Transform()) return;
  Corvel::SceneObject* root = env->Transform()->Owner();
  for (auto* field : root->GetComponentsInChildren<Corvel::InputField>(Corvel::IncludeInactive::Yes)) {
    field->onEndEdit.RemoveListener({this, &Pyx_UndoHistory::OnFieldEdited});
    field->onEndEdit.AddListener({this, &Pyx_UndoHistory::OnFieldEdited});
  }
  for (auto* dropdown : root->GetComponentsInChildren<Corvel::Dropdown>(Corvel::IncludeInactive::Yes)) {
    dropdown->onValueChanged.RemoveListener({this, &Pyx_UndoHistory::OnDropdownChosen});
    dropdown->onValueChanged.AddListener({this, &Pyx_UndoHistory::OnDropdownChosen});
  }
}

bool Pyx_UndoHistory::PointerHeld() {
  return Corvel::Input::GetMouseButton(Corvel::MouseButton::Left) || Corvel::Input::TouchCount() > 0;
}
