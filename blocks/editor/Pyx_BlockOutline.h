#pragma once
// Outlines drawn around a block's own headers and bodies (not the blocks
// nested in it): the dark one of the selected block and the pink one of
// the block a dragged block would join, and the orange one of the block a
// hint points at. Each kind is its own outline
// component, so that both can show on one block and neither is taken for
// an input's snap outline or a running stack's shadow.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Outline.h"

class I_Pyx_Block;

enum class ePyx_BlockOutline : int { Selection = 0, DropTarget = 1, Hint = 2 };

class Pyx_SelectionOutline : public Corvel::Outline {};
class Pyx_DropTargetOutline : public Corvel::Outline {};
class Pyx_HintOutline : public Corvel::Outline {};

namespace Pyx_BlockOutline {

using Shown = std::vector<Corvel::Ref<Corvel::Outline>>;

// Canvas units on each side; wide enough to see on a 720p screen.
constexpr float kWidth = 5;
constexpr Corvel::Color kSelectionColor{0.1f, 0.13f, 0.3f, 1.0f};
constexpr Corvel::Color kDropTargetColor{1.0f, 0.2f, 0.6f, 1.0f};
constexpr Corvel::Color kHintColor{1.0f, 0.55f, 0.0f, 1.0f};
// The hint's outline is wider: it must be found on a full canvas.
constexpr float kHintWidth = 8;

// Switches `kind`'s outline on around `block`; returns what it switched on.
Shown Show(I_Pyx_Block& block, ePyx_BlockOutline kind);
// Switches off what Show returned, and forgets it.
void Hide(Shown& shown);

} // namespace Pyx_BlockOutline
