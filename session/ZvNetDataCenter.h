#pragma once
// The session record of the whole process: the chosen stage and level, the
// game state, the level's score and meat counter, and the star rating of an
// elapsed time. The elapsed time itself is the main-game scene's clock
// (ZvLevelClock), which the session cannot see. Static members only; the
// records exist from first use. Main thread only.
#include <cstdint>
#include <memory>

#include "session/ZvNetData.h"
#include "session/eGameState.h"

namespace Halvorn::Zarvo {

class ZvNetDataCenter {
public:
  ZvNetDataCenter() = delete;

  static ZvNetData_GameState& NetGameState();
  static ZvNetData_User& NetUser();

  static inline std::int32_t Score = 0;
  static inline eGameState GameState = eGameState::Pause;
  static inline std::int32_t GameItemCount_Meat = 0;

  static std::int32_t Stage() { return NetGameState().Stage; }
  static void SetStage(std::int32_t stage) { NetGameState().Stage = stage; }
  static std::int32_t GameLevel() { return NetGameState().GameLevel; }
  static void SetGameLevel(std::int32_t level) { NetGameState().GameLevel = level; }

  // Makes sure the records exist; the root calls it when it is created.
  static void Initialize();
  // A level starts: score and meat 0.
  static void InitGameLevel();
  // Stars for a clear after `minit` whole minutes and `gameTimer` seconds:
  // up to 4:00 gives 3, up to 5:00 gives 2, up to 15:00 gives 1 (m:00.x
  // still counts as m:00).
  static std::int32_t StarCount(std::int32_t minit, float gameTimer);
  static void InitVirtualDatas() {}

  // Back to a fresh session (stage 1, level 1, Pause, zeros): for tests and
  // the headless runner, which start several sessions in one process.
  static void ResetSession();

private:
  static std::unique_ptr<ZvNetData_GameState>& GameStateRecord();
  static std::unique_ptr<ZvNetData_User>& UserRecord();
};

} // namespace Halvorn::Zarvo
