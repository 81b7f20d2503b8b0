#pragma once
// A place where something can be dropped: a section body, the area below a
// block, an input slot, or the canvas itself. Each kind of spot names the
// preview a landing on it takes, which also says what lands there: a
// statement block where the ghost block shows, an operation in an outlined
// input, nothing that snaps on the canvas.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace Corvel {
class Transform;
}
class I_Pyx_Block;

enum class Pyx_DropPreviewKind : std::uint8_t {
  None,             // the canvas: what a drop without a snap target finds
  GhostFirstInBody, // the ghost opens the spot's body as its first block
  GhostAfterBlock,  // the ghost follows the spot's block in its container
  InputOutline,     // the input is outlined; an operation fills it
};

class I_Pyx_Spot {
public:
  virtual ~I_Pyx_Spot() = default;

  virtual Corvel::Transform* Transform() = 0;
  virtual Corvel::Vector2 DropPosition() const = 0;
  // The block the spot belongs to, or null.
  virtual I_Pyx_Block* Block() = 0;
  virtual Pyx_DropPreviewKind PreviewKind() const = 0;
  // Its own highlight while it is the snap target; only inputs have one.
  virtual void SetHighlighted(bool) {}
};
