#pragma once
// When the pupil may change the program on the canvas: not while it runs.
// A running stack keeps its place as an index into the blocks it flattened,
// and taking it off the execution manager ends the run as if the program
// had finished (the board then judges the dinosaur where it stands). So
// undo, redo, Delete, the drag and the block menu all ask this first.
namespace Pyx_EditingRule {

// False while any stack of the scene's execution manager runs; true in a
// scene with no execution manager.
bool MayEditProgram();

} // namespace Pyx_EditingRule
