/*
 * Draws the chosen stage's stars from StarDataManager's table, turning the session's stage,
 * counted from 1, into the table's index from 0.
 */
#include "net/StarActiveManager.h"

#include "framework/schedule/HLogger.h"
#include "net/StarDataManager.h"
#include "session/ZvNetDataCenter.h"

void StarActiveManager::InitStars() {
  const StarDataManager* stars = StarDataManager::Instance();
  const int stage = Halvorn::Zarvo::ZvNetDataCenter::Stage() - 1;
  // Stage 0 (none chosen yet) or a stage the table does not have draws empty rows.
  const bool known = stars && stage >= 0 && stage < StarDataManager::MAX_STAGE;
  if (LevelStars.size() != kImageCount) {
    Halvorn::HLogger::WriteWarning("StarActiveManager.InitStars: {0} star images instead of {1}.", LevelStars.size(),
                                   kImageCount);
  }
  for (int level = 0; level < StarDataManager::MAX_LEVEL; ++level) {
    const int count = known ? stars->StarDatas()[0][stage][level] : 0;
    for (int k = 0; k < 3; ++k) {
      const std::size_t index = static_cast<std::size_t>(3 * level + k);
      // A list that is too short leaves the missing stars undrawn.
      if (index >= LevelStars.size()) continue;
      // With 2 stars on the second level (level = 1), images 3 and 4 show the earned picture and 5
      // the empty one.
      if (Corvel::Image* image = LevelStars[index].Get()) image->SetSprite(starSprite[k < count ? 1 : 0]);
    }
  }
}
