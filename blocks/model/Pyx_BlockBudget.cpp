/*
 * Counts the block components under an object anew on each call and holds that number against the
 * environment's optional maxBlocks. The outcome of the latest check stays on the environment in
 * budgetRefused.
 */
#include "blocks/model/Pyx_BlockBudget.h"

#include <algorithm>

#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "engine/core/SceneObject.h"

namespace Pyx_BlockBudget {

namespace {

// Looks at the ancestors too: a block goes with an object above it that was asked to be destroyed,
// without a request of its own.
bool Going(const Corvel::SceneObject& object) {
  for (const Corvel::SceneObject* at = &object; at; at = at->Parent()) {
    if (at->IsDestroyRequested()) return true;
  }
  return false;
}

int CountUnder(const Corvel::SceneObject& root) {
  int count = 0;
  for (Pyx_Block* block : root.GetComponentsInChildren<Pyx_Block>(Corvel::IncludeInactive::Yes)) {
    if (!Going(*block->Owner())) ++count;
  }
  return count;
}

} // namespace

int BlocksIn(const Pyx_ProgrammingEnv& env) { return CountUnder(*env.Owner()); }

int BlocksIn(const Corvel::SceneObject& object) { return CountUnder(object); }

std::optional<int> BlocksLeft(const Pyx_ProgrammingEnv& env) {
  if (!env.maxBlocks) return std::nullopt;
  return std::max(0, *env.maxBlocks - BlocksIn(env));
}

bool Admits(Pyx_ProgrammingEnv& env, int adding) {
  const std::optional<int> left = BlocksLeft(env);
  // With maxBlocks 10 and 8 blocks present, adding 2 passes and adding 3 is refused.
  env.budgetRefused = left && adding > *left;
  return !env.budgetRefused;
}

} // namespace Pyx_BlockBudget
