/*
 * Ends a trigger's drag by dropping it and, if it is marked as new, registering its stack for
 * execution.
 */
#include "blocks/editor/Pyx_DragTrigger.h"

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"

void Pyx_DragTrigger::OnPointerUp() {
  // False means the block was deleted, so nothing of it may be used afterwards.
  if (!DropOnCanvasOrDelete()) return;
  auto* stack = GetComponent<I_Pyx_BlocksStack>();
  auto* env = Owner()->Parent() ? Owner()->Parent()->GetComponent<Pyx_ProgrammingEnv>() : nullptr;
  Pyx_ExecutionManager* execution = Pyx_ExecutionManager::instance.Get();
  if (stack && env && execution && stack->MarkToAdd()) execution->AddToBlocksStackArray(stack, env->TargetObject());
}
