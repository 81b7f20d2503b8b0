#include "blocks/editor/Pyx_UI_LiveValues.h"

#include "blocks/editor/Pyx_UI_VariableViewer.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_ConditionAnswer.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/operations/Pyx_Operations.h"
#include "blocks/operations/Pyx_VariableStatement.h"
#include "blocks/operations/Pyx_VariablesManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr Corvel::Color kValueColour{1.0f, 0.86f, 0.35f, 1};
constexpr Corvel::Color kTrueColour{0.55f, 0.9f, 0.55f, 1};
constexpr Corvel::Color kFalseColour{0.98f, 0.62f, 0.55f, 1};
constexpr float kGap = 6;

// Beside the right end of `rect`, half way up.
Corvel::Vector2 RightOf(const Corvel::RectTransform& rect) {
  const Corvel::Rect r = rect.WorldRect();
  return {r.XMax() + kGap, r.y + r.height / 2};
}

// Over the right end of `rect`, inside it, half way up.
Corvel::Vector2 InsideRightEnd(const Corvel::RectTransform& rect, const Pyx_UI_Badge& badge) {
  const Corvel::Rect r = rect.WorldRect();
  return {r.XMax() - badge.Width() - kGap / 2, r.y + r.height / 2};
}

} // namespace

void Pyx_UI_LiveValues::LateUpdate() {
  const bool running = execution && execution->IsPlaying();
  if (running && !_running) Gather();
  if (!running && _running) Forget();
  _running = running;
  if (!running) return;
  for (Watched& watched : _blocks) ShowBlock(watched);
  for (Watched& watched : _rows) ShowRow(watched);
}

void Pyx_UI_LiveValues::OnDisable() {
  Forget();
  _running = false;
}

// The program's variable and condition blocks, and the rows of the viewer,
// each with a pill of its own in a layer over the canvas.
void Pyx_UI_LiveValues::Gather() {
  Forget();
  Corvel::RectTransform* over = blockLayer.Get();
  if (!env || !over) return;
  Corvel::RectTransform* layer = Corvel::RectTransform::Create("LiveValues", over->Owner());
  layer->SetAnchors({0, 0}, {1, 1});
  layer->SetSizeDelta({0, 0});
  _layer = layer->Owner();
  for (Pyx_Block* block : env->Owner()->GetComponentsInChildren<Pyx_Block>(Corvel::IncludeInactive::No)) {
    Corvel::SceneObject* object = block->Owner();
    if (object->IsDestroyRequested()) continue;
    Watched watched;
    if (auto* reader = object->GetComponent<Pyx_Op_Variable>()) {
      watched.variable = reader->VariableName();
      watched.insideInput = object->Parent() != env->Owner();
    }
    else if (auto* writer = object->GetComponent<Pyx_VariableStatement>()) watched.variable = writer->LastValue();
    else if (auto* condition = object->GetComponent<I_Pyx_ConditionAnswer>()) watched.condition = condition;
    else continue;
    watched.object = object;
    watched.badge = Pyx_UI_Badge::Make(_layer.Get(), "Live " + object->Name());
    _blocks.push_back(std::move(watched));
  }
  if (!palette) return;
  for (Pyx_UI_VariableViewer* viewer :
       palette->GetComponentsInChildren<Pyx_UI_VariableViewer>(Corvel::IncludeInactive::Yes)) {
    Watched watched;
    watched.object = viewer->Owner();
    watched.badge = Pyx_UI_Badge::Make(viewer->Owner(), "LiveValue");
    _rows.push_back(std::move(watched));
  }
}

void Pyx_UI_LiveValues::Forget() {
  for (Watched& row : _rows) {
    if (Corvel::SceneObject* pill = row.badge.Object()) pill->GetWorld().Destroy(pill);
  }
  if (Corvel::SceneObject* layer = _layer.Get()) layer->GetWorld().Destroy(layer);
  _layer.Reset();
  _blocks.clear();
  _rows.clear();
}

std::string Pyx_UI_LiveValues::ValueOf(const std::string& variable) {
  const Pyx_VariablesManager* variables = Pyx_VariablesManager::instance.Get();
  return variables && variables->ContainsVariable(variable) ? variables->GetVariableStringValue(variable) : "?";
}

// A block folded away or scrolled out of its body keeps no pill.
void Pyx_UI_LiveValues::ShowBlock(Watched& watched) {
  Corvel::SceneObject* object = watched.object.Get();
  if (!object || !object->ActiveInHierarchy()) {
    watched.badge.Hide();
    return;
  }
  const Corvel::RectTransform* header = Pyx_UI_Badge::LineOf(*object);
  if (!header) return;
  if (!watched.variable.empty()) {
    // A variable read inside another block's input has that block's words
    // right after it: its pill goes over its own right end instead.
    const Corvel::Vector2 at = watched.insideInput ? InsideRightEnd(*header, watched.badge) : RightOf(*header);
    watched.badge.Show("= " + ValueOf(watched.variable), kValueColour, at);
    return;
  }
  const std::optional<bool> answer = watched.condition ? watched.condition->LastAnswer() : std::nullopt;
  if (!answer) {
    watched.badge.Hide();
    return;
  }
  watched.badge.Show(*answer ? kTrueWord : kFalseWord, *answer ? kTrueColour : kFalseColour, RightOf(*header));
}

// The row's name is read each time: a row made by the load learns it late.
void Pyx_UI_LiveValues::ShowRow(Watched& watched) {
  Corvel::SceneObject* row = watched.object.Get();
  const auto* rect = row ? row->GetComponent<Corvel::RectTransform>() : nullptr;
  const auto* viewer = row ? row->GetComponent<Pyx_UI_VariableViewer>() : nullptr;
  if (!rect || !viewer) return;
  watched.variable = viewer->Variable();
  if (watched.variable.empty()) {
    watched.badge.Hide();
    return;
  }
  // The row fills the palette's width: the pill sits over the right end
  // of its name, where the palette's edge cannot cut it off.
  const Corvel::SceneObject* name = row->ChildCount() > 0 ? row->GetChild(0) : nullptr;
  const auto* nameRect = name ? name->GetComponent<Corvel::RectTransform>() : nullptr;
  watched.badge.Show(ValueOf(watched.variable), kValueColour, InsideRightEnd(nameRect ? *nameRect : *rect, watched.badge));
}

std::string Pyx_UI_LiveValues::WordsBeside(const Corvel::SceneObject& blockOrRow) const {
  for (const auto* list : {&_blocks, &_rows}) {
    for (const Watched& watched : *list) {
      if (watched.object.Get() == &blockOrRow) return watched.badge.Shown() ? watched.badge.Words() : std::string();
    }
  }
  return {};
}

int Pyx_UI_LiveValues::PillsShown() const {
  int shown = 0;
  for (const auto* list : {&_blocks, &_rows}) {
    for (const Watched& watched : *list) shown += watched.badge.Shown() ? 1 : 0;
  }
  return shown;
}
