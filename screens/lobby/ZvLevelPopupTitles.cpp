/*
 * Fills a title and a goal line under the level buttons whenever the popup is enabled. The texts
 * are loaded on the first enabling and kept, while the stage is read anew, so the same labels can
 * serve another stage later. Labels are looked up by name under their button and made where they
 * are missing.
 */
#include "screens/lobby/ZvLevelPopupTitles.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/schedule/HLogger.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

const Corvel::Color kInk{0.18f, 0.23f, 0.35f, 1};
// Below the button, whose bottom edge is 160 under its centre; as wide as
// the gap to the next button allows.
constexpr float kWidth = 262;
constexpr float kTitleY = -192;
constexpr float kGoalY = -262;
// The longest goals take four lines: they shrink that far rather than lose one.
constexpr int kGoalLeastSize = 17;

// A label found by name is returned as it is; position, size, colour and style are set only when
// it is made here.
Corvel::Text* Label(Corvel::SceneObject* button, const char* name, float y, float height, int size,
                    Corvel::FontStyle style) {
  if (Corvel::Transform* found = button->GetTransform()->Find(name)) return found->Owner()->GetComponent<Corvel::Text>();
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(name, button);
  rect->SetAnchoredPosition({0, y});
  rect->SetSizeDelta({kWidth, height});
  auto* text = rect->Owner()->AddComponent<Corvel::Text>();
  text->SetFontSize(size);
  text->SetColor(kInk);
  text->SetFontStyle(style);
  text->SetAlignment(Corvel::TextAnchor::UpperCenter);
  // The text takes no pointer hits, so it does not catch clicks meant for what lies behind it.
  text->SetRaycastTarget(false);
  return text;
}

} // namespace

void ZvLevelPopupTitles::OnEnable() {
  if (!_loaded) {
    std::string error;
    _texts = ZvLevelTexts::LoadShipped(&error);
    if (!_texts) HLogger::WriteWarning("ZvLevelPopupTitles: the level texts did not load ({0})", error);
    // Set after a failed load too: the warning is written once and later openings do not try
    // again.
    _loaded = true;
  }
  const int stage = ZvNetDataCenter::Stage();
  for (int level = 1; level <= kLevels; ++level) {
    Corvel::Transform* found = GetTransform()->Find("Panel/Level" + std::to_string(level));
    if (!found) continue;
    const ZvLevelText* text = _texts ? _texts->Find(stage, level) : nullptr;
    // Without a text the label is set to empty, which also clears what an earlier stage left
    // there.
    Label(found->Owner(), "Title", kTitleY, 44, 32, Corvel::FontStyle::Bold)->SetText(text ? text->title : "");
    Corvel::Text* goal = Label(found->Owner(), "Goal", kGoalY, 90, 24, Corvel::FontStyle::Normal);
    goal->SetBestFitMinSize(kGoalLeastSize);
    goal->SetText(text ? text->goal : "");
  }
}

} // namespace Halvorn::Zarvo
