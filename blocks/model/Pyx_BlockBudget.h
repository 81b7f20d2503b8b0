#pragma once
// A level's budget of blocks on the canvas (Pyx_ProgrammingEnv::maxBlocks):
// every block counts, the play block and the operations inside inputs
// included. A block taken from the palette that would go past the budget
// is not made; the refusal is remembered until the next block that fits,
// for the palette's count to say so.
#include <optional>

namespace Corvel {
class SceneObject;
}
class Pyx_ProgrammingEnv;

namespace Pyx_BlockBudget {

// The blocks on the environment's canvas, leaving out those going at the
// end of the frame.
int BlocksIn(const Pyx_ProgrammingEnv& env);
// The blocks in `object` and below it: what a drag from the palette adds.
int BlocksIn(const Corvel::SceneObject& object);
// The blocks the budget still allows; none without a budget.
std::optional<int> BlocksLeft(const Pyx_ProgrammingEnv& env);
// Whether `adding` more blocks fit; a refusal is remembered, a fit forgets it.
bool Admits(Pyx_ProgrammingEnv& env, int adding);

} // namespace Pyx_BlockBudget
