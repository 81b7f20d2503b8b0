/*
 * Keeps one line of text in the palette in step with the program's block budget. Show finds or
 * builds the label, binds it to an environment and writes the first text; from then on Update
 * compares the wanted text with the shown one. The refusal is a flag on the environment, which
 * this code reads and clears but does not raise.
 */
#include "game/scene/ZvBlockBudgetLabel.h"

#include "blocks/model/Pyx_BlockBudget.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo {

namespace {

constexpr float kHeight = 40.0f;
constexpr int kFontSize = 22;

} // namespace

ZvBlockBudgetLabel* ZvBlockBudgetLabel::Show(Corvel::SceneObject& palette, Pyx_ProgrammingEnv& env) {
  ZvBlockBudgetLabel* label = nullptr;
  for (const auto& child : palette.Children()) {
    // A label already marked for destruction is passed over, so a new one is built in its place.
    if (child->Name() == kObjectName && !child->IsDestroyRequested()) label = child->GetComponent<ZvBlockBudgetLabel>();
  }
  if (!label) {
    Corvel::RectTransform* rect = Corvel::RectTransform::Create(kObjectName, &palette);
    // Along the bottom edge, inside the palette.
    rect->SetPivot({0.5f, 0.0f});
    rect->SetPlacement({0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, kHeight});
    auto* text = rect->Owner()->AddComponent<Corvel::Text>();
    text->SetFontSize(kFontSize);
    text->SetFontStyle(Corvel::FontStyle::Bold);
    text->SetAlignment(Corvel::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    label = rect->Owner()->AddComponent<ZvBlockBudgetLabel>();
    label->_text = text;
  }
  label->_env = &env;
  // A refusal left from an earlier level would otherwise show before any block was refused in this
  // one.
  env.budgetRefused = false;
  label->Owner()->SetActive(env.maxBlocks.has_value());
  // Run at once, so that a reused label does not keep the former count until its next update.
  label->Update();
  return label;
}

std::string ZvBlockBudgetLabel::CountText(int left) { return Corvel::TrFormat("남은 블록 {0}개", left); }

const std::string& ZvBlockBudgetLabel::Shown() const {
  static const std::string kNothing;
  return _text ? _text->GetText() : kNothing;
}

void ZvBlockBudgetLabel::Update() {
  if (!_text || !_env) return;
  const std::optional<int> left = Pyx_BlockBudget::BlocksLeft(*_env);
  if (!left) return;
  const std::string shown = _env->budgetRefused ? kRefusedText : CountText(*left);
  if (_text->GetText() != shown) _text->SetText(shown);
}

} // namespace Halvorn::Zarvo
