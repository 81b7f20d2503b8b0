/*
 * Show is the way in: it finds or builds two text lines in the popup, then sets their visibility,
 * wording and colour from the figures passed in. Text and EggText only build the strings. Nothing
 * is kept between calls except the lines themselves, found again by object name.
 */
#include "screens/window/ZvBestProgramMark.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo::ZvBestProgramMark {

namespace {

const Corvel::Color kInk{0.18f, 0.23f, 0.35f, 1};
const Corvel::Color kBest{0.13f, 0.55f, 0.25f, 1};

const Corvel::Color kWrongEggs{0.62f, 0.27f, 0.10f, 1};

struct LineStyle {
  const char* name;
  float y;
  float height;
  int fontSize;
  Corvel::FontStyle style;
};

// Both lines fit between the figures and the buttons.
constexpr LineStyle kMarkLine{kObjectName, -188.0f, 40.0f, 30, Corvel::FontStyle::Bold};
constexpr LineStyle kEggsLine{kEggsObjectName, -219.0f, 28.0f, 22, Corvel::FontStyle::Normal};

Corvel::Text* LineUnder(Corvel::SceneObject& popup, const LineStyle& style) {
  // A found object keeps its placement and font. If it has no Text the result is null, and Show
  // then sets neither line.
  if (Corvel::Transform* found = popup.GetTransform()->Find(style.name)) {
    return found->Owner()->GetComponent<Corvel::Text>();
  }
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(style.name, &popup);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetPlacement({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, style.y}, {900.0f, style.height});
  auto* text = rect->Owner()->AddComponent<Corvel::Text>();
  text->SetFontSize(style.fontSize);
  text->SetFontStyle(style.style);
  text->SetAlignment(Corvel::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return text;
}

} // namespace

std::string Text(int blocks, int shortest, bool eggsAllRight) {
  // Beating the known shortest counts as matching it. With a shortest of 6, 5 or 6 blocks get this
  // praise or, with eggs amiss, the next text; 7 blocks get the comparison either way.
  if (blocks <= shortest && eggsAllRight) return Corvel::TrFormat("블록 {0}개 — 가장 짧은 프로그램이에요!", blocks);
  if (blocks <= shortest) return Corvel::TrFormat("블록 {0}개 — 알을 모두 알맞게 다뤄야 최고예요", blocks);
  return Corvel::TrFormat("블록 {0}개 — 가장 짧은 프로그램은 {1}개", blocks, shortest);
}

std::string EggText(const ZvEggCount& eggs) {
  return Corvel::TrFormat("알: 알맞게 {0}개 · 잘못 {1}개 · 그대로 {2}개", eggs.right, eggs.wrong, eggs.untouched);
}

void Show(Corvel::SceneObject& popup, int blocks, std::optional<int> shortest, const ZvEggCount& eggs) {
  Corvel::Text* line = LineUnder(popup, kMarkLine);
  Corvel::Text* eggLine = LineUnder(popup, kEggsLine);
  if (!line || !eggLine) return;
  eggLine->Owner()->SetActive(eggs.Total() > 0);
  eggLine->SetText(EggText(eggs));
  eggLine->SetColor(eggs.AllRight() ? kBest : kWrongEggs);
  line->Owner()->SetActive(shortest.has_value());
  // The eggs' line is already finished here, so a level without a known shortest program still
  // reports its eggs.
  if (!shortest) return;
  line->SetText(Text(blocks, *shortest, eggs.AllRight()));
  // This repeats the condition of Text's first case; change both together, or the colour and the
  // praise disagree.
  line->SetColor(blocks <= *shortest && eggs.AllRight() ? kBest : kInk);
}

} // namespace Halvorn::Zarvo::ZvBestProgramMark
