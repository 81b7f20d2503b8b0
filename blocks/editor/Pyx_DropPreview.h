#pragma once
// The drop preview of the coding canvas: the ghost block put where a
// statement block would land (first in a body, or right after a block in
// its container) with a pink outline round the block it would join
// (the ghost itself mostly hides under the carried block), and the outline
// of the input an operation would fill.
// Hidden, the ghost waits under the programming environment; at every
// pointer release it leaves the canvas altogether (Leave).
#include "blocks/editor/I_Pyx_DropPreview.h"
#include "blocks/editor/Pyx_BlockOutline.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "engine/core/Ref.h"

class I_Pyx_Block;

namespace Corvel {
class SceneObject;
}
class Pyx_ProgrammingEnv;

class Pyx_DropPreview : public I_Pyx_DropPreview {
public:
  // Reads the ghost and the environment through their owner's fields, which
  // the scene sets after this preview is made.
  Pyx_DropPreview(const Corvel::Ref<Corvel::SceneObject>& ghost, const Corvel::Ref<Pyx_ProgrammingEnv>& env)
      : _ghost(ghost), _env(env) {}

  bool Show(I_Pyx_Spot* spot) override;
  void Clear() override;
  // Nothing shown, and the ghost in no container at all: a released block
  // must never find it among its new siblings.
  void Leave();

private:
  void Highlight(I_Pyx_Spot* spot);
  void MarkTarget(I_Pyx_Block* block);
  void ShowGhostAt(Corvel::SceneObject* parent, int siblingIndex);
  void ShowGhostAfter(Corvel::SceneObject* block);
  void HideGhost();

  const Corvel::Ref<Corvel::SceneObject>& _ghost;
  const Corvel::Ref<Pyx_ProgrammingEnv>& _env;
  Corvel::Ref<I_Pyx_Spot> _highlighted;
  Corvel::Ref<I_Pyx_Block> _target;
  Pyx_BlockOutline::Shown _targetOutline;
};
