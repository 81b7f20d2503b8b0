#include "screens/window/ZvBestProgramMark.h"

#include "engine/core/SceneObject.h"
#include "engine/text/Translations.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo::ZvBestProgramMark {

namespace {

const Corvel::Color kInk{0.18f, 0.23f, 0.35f, 1};
const Corvel::Color kBest{0.13f, 0.55f, 0.25f, 1};

Corvel::Text* LineUnder(Corvel::SceneObject& popup) {
  if (Corvel::Transform* found = popup.GetTransform()->Find(kObjectName)) {
    return found->Owner()->GetComponent<Corvel::Text>();
  }
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(kObjectName, &popup);
  rect->SetPivot({0.5f, 0.5f});
  rect->SetPlacement({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -195.0f}, {900.0f, 56.0f});
  auto* text = rect->Owner()->AddComponent<Corvel::Text>();
  text->SetFontSize(34);
  text->SetFontStyle(Corvel::FontStyle::Bold);
  text->SetAlignment(Corvel::TextAnchor::MiddleCenter);
  text->SetRaycastTarget(false);
  return text;
}

} // namespace

std::string Text(int blocks, int shortest) {
  if (blocks <= shortest) return Corvel::TrFormat("블록 {0}개 — 가장 짧은 프로그램이에요!", blocks);
  return Corvel::TrFormat("블록 {0}개 — 가장 짧은 프로그램은 {1}개", blocks, shortest);
}

void Show(Corvel::SceneObject& popup, int blocks, std::optional<int> shortest) {
  Corvel::Text* line = LineUnder(popup);
  if (!line) return;
  line->Owner()->SetActive(shortest.has_value());
  if (!shortest) return;
  line->SetText(Text(blocks, *shortest));
  line->SetColor(blocks <= *shortest ? kBest : kInk);
}

} // namespace Halvorn::Zarvo::ZvBestProgramMark
