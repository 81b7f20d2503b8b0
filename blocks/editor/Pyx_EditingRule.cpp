/*
 * Asks the scene's execution manager afresh on each call, keeping no state.
 */
#include "blocks/editor/Pyx_EditingRule.h"

#include "blocks/execution/Pyx_ExecutionManager.h"

bool Pyx_EditingRule::MayEditProgram() {
  const Pyx_ExecutionManager* execution = Pyx_ExecutionManager::instance.Get();
  return !execution || !execution->IsPlaying();
}
