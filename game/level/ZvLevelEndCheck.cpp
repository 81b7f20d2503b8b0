/*
 * Decides from the session's state, the program and the dinosaur how a run stands, without
 * changing any of them.
 */
#include "game/level/ZvLevelEndCheck.h"

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/log/Log.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

const char* LevelOutcomeName(eLevelOutcome outcome) {
  switch (outcome) {
    case eLevelOutcome::Clear: return "clear";
    case eLevelOutcome::Fail: return "fail";
    case eLevelOutcome::Death: return "death";
    case eLevelOutcome::Running: break;
  }
  return "running";
}

eLevelOutcome ZvLevelEndCheck::Check(const ZvStageGameMap& board, const ZvMainAvatar& dinosaur,
                                     const Pyx_ExecutionManager& execution) {
  // Tested before death: if the program finishes in the frame the dinosaur dies, the answer is
  // Clear or Fail, not Death.
  if (ZvNetDataCenter::GameState == eGameState::Playing && !execution.IsPlaying()) {
    Corvel::Log::Info("ClearCheck");
    // Without the first test, a board with no goal would match a dinosaur on no tile, as both
    // would be null.
    const bool onGoal = board.EndTile() && dinosaur.CurrentTileMap() == board.EndTile();
    return onGoal ? eLevelOutcome::Clear : eLevelOutcome::Fail;
  }
  if (dinosaur.ActionState() == eAvatarState::Die) return eLevelOutcome::Death;
  return eLevelOutcome::Running;
}

} // namespace Halvorn::Zarvo
