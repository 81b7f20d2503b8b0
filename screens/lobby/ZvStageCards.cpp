/*
 * Draws the star counts and the level popup's heading, and redraws when a value differs from the
 * one last drawn. Redraw records what it drew; Update compares that record with the current
 * values.
 */
#include "screens/lobby/ZvStageCards.h"

#include <fmt/format.h>

#include "engine/text/Translations.h"
#include "screens/lobby/ZvLobbyStars.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

void ZvStageCards::Redraw() {
  _drawn.clear();
  for (std::size_t i = 0; i < StarCounts.size(); ++i) {
    const std::int32_t stars = StageStars(static_cast<std::int32_t>(i + 1));
    // Recorded even when the label is missing, so _drawn stays in step with StarCounts; index 0 is
    // stage 1.
    _drawn.push_back(stars);
    if (Corvel::Text* count = StarCounts[i].Get()) count->SetText(fmt::format("{0} / {1}", stars, kStarsPerStage));
  }
}

void ZvStageCards::Update() {
  for (std::size_t i = 0; i < _drawn.size(); ++i) {
    if (StageStars(static_cast<std::int32_t>(i + 1)) != _drawn[i]) {
      Redraw();
      return;
    }
  }
}

void ZvLevelPopupTitle::Redraw() {
  // Stored before the title is checked, so a missing title does not cause a redraw every frame.
  _drawnStage = ZvNetDataCenter::Stage();
  if (Corvel::Text* title = Title.Get()) title->SetText(Corvel::TrFormat(kFormat, _drawnStage));
}

void ZvLevelPopupTitle::Update() {
  if (ZvNetDataCenter::Stage() != _drawnStage) Redraw();
}

} // namespace Halvorn::Zarvo
