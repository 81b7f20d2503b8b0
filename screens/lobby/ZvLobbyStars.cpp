/*
 * Adds up stars from the star manager's table, per stage and over all stages, giving 0 where there
 * is no manager.
 */
#include "screens/lobby/ZvLobbyStars.h"

#include <algorithm>

#include "net/StarDataManager.h"

namespace Halvorn::Zarvo {

std::int32_t StageStars(std::int32_t stage) {
  const StarDataManager* stars = StarDataManager::Instance();
  if (!stars || stage < 1 || stage > StarDataManager::MAX_STAGE) return 0;
  std::int32_t total = 0;
  // Clamped one by one before adding: 3, 5, -1, 0, 2 count as 3 + 3 + 0 + 0 + 2 = 8.
  for (std::int32_t count : stars->StarDatas()[0][static_cast<std::size_t>(stage - 1)]) total += std::clamp(count, 0, 3);
  return total;
}

std::int32_t AllStars() {
  std::int32_t total = 0;
  for (std::int32_t stage = 1; stage <= StarDataManager::MAX_STAGE; ++stage) total += StageStars(stage);
  return total;
}

} // namespace Halvorn::Zarvo
