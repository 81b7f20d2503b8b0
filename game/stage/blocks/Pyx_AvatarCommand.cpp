/*
 * Drives one run of a command block, a frame at a time. Function passes each call to the derived
 * Step, which clears _firstPlay on its first call and calls EndRun when the motion is done. The
 * helpers let a Step write the action state, fire animator triggers and count time in _timer.
 */
#include "game/stage/blocks/Pyx_AvatarCommand.h"

#include <algorithm>

#include "blocks/execution/Pyx_CommandLog.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/Time.h"
#include "game/stage/ZvMainAvatar.h"
#include "session/ZvNetDataCenter.h"

using Halvorn::Zarvo::eGameState;
using Halvorn::Zarvo::ZvNetDataCenter;

void Pyx_AvatarCommand::Function() {
  if (I_Pyx_Block* block = Block()) block->SetShadowActive(true);
  if (WaitsForPlaying() && ZvNetDataCenter::GameState != eGameState::Playing) return;
  ZvMainAvatar* avatar = ZvMainAvatar::Instance();
  if (!avatar) {
    EndRun();
    ExecuteNextInstruction();
    return;
  }
  // Logged before Step, which clears the flag this test relies on.
  if (_firstPlay) Pyx_CommandLog::Started(*this);
  Step(*avatar);
}

void Pyx_AvatarCommand::ResetRun() {
  _firstPlay = true;
  _timer = 0.0f;
  _stateEntered = false;
}

// The flag is read before ResetRun sets it again; the other order would lose the end entry.
void Pyx_AvatarCommand::EndRun() {
  // Only a block that took its first step has a run to end.
  if (!_firstPlay) Pyx_CommandLog::Ended(*this);
  if (I_Pyx_Block* block = Block()) block->SetShadowActive(false);
  ResetRun();
}

void Pyx_AvatarCommand::SetState(ZvMainAvatar& avatar, eAvatarState state) {
  if (avatar.ActionState() == eAvatarState::Die) return;
  avatar.SetActionState(state);
}

void Pyx_AvatarCommand::SetTrigger(ZvMainAvatar& avatar, std::string_view name) {
  if (Corvel::AnimationController* animator = avatar.Animator()) animator->SetTrigger(name);
}

void Pyx_AvatarCommand::ResetTrigger(ZvMainAvatar& avatar, std::string_view name) {
  if (Corvel::AnimationController* animator = avatar.Animator()) animator->ResetTrigger(name);
}

void Pyx_AvatarCommand::AdvanceWithState(ZvMainAvatar& avatar, std::string_view state, float end) {
  Corvel::AnimationController* animator = avatar.Animator();
  const bool playing = animator && animator->IsStatePlaying(Corvel::AnimationController::kBaseLayer, state);
  // Latches, so a state not yet reached can be told from one already left. With an end of 1.5, a
  // state left at 1.2 still lets the timer run on to exactly 1.5.
  _stateEntered = _stateEntered || playing;
  const bool left = _stateEntered && !playing;
  if (playing || left || !animator) _timer = std::min(_timer + Corvel::Time::deltaTime(), end);
}
