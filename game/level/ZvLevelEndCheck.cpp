#include "game/level/ZvLevelEndCheck.h"

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "engine/animation/AnimationController.h"
#include "engine/log/Log.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

void ResetMove(ZvMainAvatar& dinosaur) {
  if (Corvel::AnimationController* animator = dinosaur.Animator()) animator->ResetTrigger(ZvAnimationNames::kMove);
}

} // namespace

const char* LevelOutcomeName(eLevelOutcome outcome) {
  switch (outcome) {
    case eLevelOutcome::Clear: return "clear";
    case eLevelOutcome::Fail: return "fail";
    case eLevelOutcome::Death: return "death";
    case eLevelOutcome::Running: break;
  }
  return "running";
}

eLevelOutcome ZvLevelEndCheck::Check(const ZvStageGameMap& board, ZvMainAvatar& dinosaur,
                                     Pyx_ExecutionManager& execution) {
  if (ZvNetDataCenter::GameState == eGameState::Result) {
    // A dead dinosaur keeps its program stopped until the level opens again.
    if (dinosaur.ActionState() == eAvatarState::Die) execution.Stop();
    return eLevelOutcome::Running;
  }
  if (ZvNetDataCenter::GameState == eGameState::Playing && !execution.IsPlaying()) {
    Corvel::Log::Info("ClearCheck");
    ZvNetDataCenter::GameState = eGameState::Result;
    const bool onGoal = board.EndTile() && dinosaur.CurrentTileMap() == board.EndTile();
    if (onGoal) ResetMove(dinosaur);
    return onGoal ? eLevelOutcome::Clear : eLevelOutcome::Fail;
  }
  if (dinosaur.ActionState() == eAvatarState::Die) {
    execution.Stop();
    ZvNetDataCenter::GameState = eGameState::Result;
    ResetMove(dinosaur);
    return eLevelOutcome::Death;
  }
  return eLevelOutcome::Running;
}

void ZvLevelClock::Advance(float frameSeconds) {
  const eGameState state = ZvNetDataCenter::GameState;
  if (state != eGameState::Pause && state != eGameState::Playing) return;
  ZvNetDataCenter::GameTimer += frameSeconds;
  if (static_cast<int>(ZvNetDataCenter::GameTimer) >= 60) {
    ZvNetDataCenter::GameTimer = 0.0f;
    ++_minutes;
  }
}

std::int32_t ZvLevelClock::Stars() const { return ZvNetDataCenter::StarCount(_minutes); }

} // namespace Halvorn::Zarvo
