#pragma once
// Base of the command blocks that move and animate the dinosaur
// (ZvMainAvatar::Instance, whatever stack the block is in). The engine calls
// such a block once per frame while its stack rests on it; each call first
// lights the block, then waits unless the game is Playing, then runs one
// step of the block's motion. A block is idle until its first call of a run
// and running until its motion ends, when it hands on itself.
//
// Rules every command block keeps:
// - Stop, or the stack starting over, puts the block back to idle, so a
//   motion cut off by Stop or a death never resumes half-done next run.
// - Die stays: a block that ends in the frame of a death does not write
//   Idle or Move over it; only the next level start clears it.
// - With no dinosaur there is nothing to wait for: the block hands on.
#include <string_view>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "game/stage/ZvAnimationNames.h"
#include "game/stage/ZvStageTypes.h"

namespace Halvorn::Zarvo {
class ZvMainAvatar;
}

class Pyx_AvatarCommand : public Pyx_InstructionBase {
public:
  using ZvMainAvatar = Halvorn::Zarvo::ZvMainAvatar;
  using eAvatarState = Halvorn::Zarvo::eAvatarState;
  using ZvAnimationNames = Halvorn::Zarvo::ZvAnimationNames;

  bool ExecuteInUpdate() const override { return true; }
  void Function() final;
  void OnButtonStop() override { ResetRun(); }
  void OnStackActive() override { ResetRun(); }

  bool FirstPlay() const { return _firstPlay; }
  float Timer() const { return _timer; }

protected:
  // Whether the block makes progress only while the game is Playing.
  virtual bool WaitsForPlaying() const { return true; }
  // One step of the motion, the first of a run included (_firstPlay set).
  virtual void Step(ZvMainAvatar& avatar) = 0;
  // Back to idle: the first call of the next run starts afresh.
  virtual void ResetRun();

  // The highlight off and the block back to idle, at the end of a run.
  void EndRun();
  // The dinosaur's action state, unless it has died.
  static void SetState(ZvMainAvatar& avatar, eAvatarState state);
  static void SetTrigger(ZvMainAvatar& avatar, std::string_view name);
  static void ResetTrigger(ZvMainAvatar& avatar, std::string_view name);
  // Advances `_timer` by the frame time up to `end` while the dinosaur's
  // base layer plays `state`. A block that lasts as long as an animation
  // must not wait forever, so the clock also runs once the state has been
  // left before the time was counted, and when there is no controller.
  void AdvanceWithState(ZvMainAvatar& avatar, std::string_view state, float end);

  bool _firstPlay = true;
  float _timer = 0.0f;

private:
  bool _stateEntered = false;
};
