#pragma once
// Registers the animation controller, so templates carry it with the path of
// its controller file. Safe to call repeatedly; RegisterEngineTypes calls it.
namespace Corvel {

void RegisterAnimationTypes();

} // namespace Corvel
