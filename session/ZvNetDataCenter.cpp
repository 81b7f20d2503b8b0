/*
 * Keeps the two session records in function-local statics and creates them on demand, so the
 * accessors work without a prior Initialize. A level start clears only the counters; a full reset
 * replaces the records too.
 */
#include "session/ZvNetDataCenter.h"

#include <array>
#include <cmath>

namespace Halvorn::Zarvo {

std::unique_ptr<ZvNetData_GameState>& ZvNetDataCenter::GameStateRecord() {
  static std::unique_ptr<ZvNetData_GameState> record;
  return record;
}

std::unique_ptr<ZvNetData_User>& ZvNetDataCenter::UserRecord() {
  static std::unique_ptr<ZvNetData_User> record;
  return record;
}

ZvNetData_GameState& ZvNetDataCenter::NetGameState() {
  Initialize();
  return *GameStateRecord();
}

ZvNetData_User& ZvNetDataCenter::NetUser() {
  Initialize();
  return *UserRecord();
}

void ZvNetDataCenter::Initialize() {
  // Only a missing record is made, so repeated calls keep the chosen stage and level.
  if (!GameStateRecord()) GameStateRecord() = std::make_unique<ZvNetData_GameState>();
  if (!UserRecord()) UserRecord() = std::make_unique<ZvNetData_User>();
}

void ZvNetDataCenter::InitGameLevel() {
  Score = 0;
  GameItemCount_Meat = 0;
}

std::int32_t ZvNetDataCenter::StarCount(std::int32_t minit, float gameTimer) {
  // Minutes a clear may take for the first, second and third star.
  static constexpr std::array<std::int32_t, 3> kStarMinutes = {15, 5, 4};
  const auto seconds = static_cast<std::int32_t>(std::trunc(gameTimer));
  std::int32_t stars = 0;
  for (std::int32_t limit : kStarMinutes) {
    // 5 minutes 0.9 seconds truncates to 5:00 and meets limits 15 and 5: 2 stars. 5:01 meets only
    // 15: 1 star.
    if (minit < limit || (minit == limit && seconds == 0)) ++stars;
  }
  return stars;
}

void ZvNetDataCenter::ResetSession() {
  // This frees the old record, so references taken earlier from NetGameState must not be used
  // afterwards.
  GameStateRecord() = std::make_unique<ZvNetData_GameState>();
  UserRecord() = std::make_unique<ZvNetData_User>();
  Score = 0;
  GameState = eGameState::Pause;
  GameItemCount_Meat = 0;
}

} // namespace Halvorn::Zarvo
