/*
 * Builds the hint for the last run and puts it on screen. Ask picks the reference walk for the
 * moment Play was pressed and compares it with the trace and the scene's last failure; Show marks
 * the tile and outlines the block; Hide undoes both. The hint names its block by an index into the
 * trace, which the next Play empties, so Show must run before then.
 */
#include "game/run/ZvLastRunHint.h"

#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/run/ZvReferenceRoute.h"
#include "game/run/ZvRunTrace.h"
#include "game/scene/ZvFailedTileMark.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvStageGameMap.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

namespace {

const Corvel::Color kOrange{1.0f, 0.55f, 0.0f, 1.0f};

} // namespace

ZvRunHint ZvLastRunHint::Ask(const ZvScene_MainGame& scene) {
  // Boards count from 1; the first board's route file carries no number.
  const auto route =
      ZvReferenceRoute::Load(ZvNetDataCenter::Stage(), ZvNetDataCenter::GameLevel(), scene.Board() - 1);
  const ZvRunTrace* trace = ZvRunTrace::Instance();
  if (!route || !trace) return ZvRunHint::WithoutReference();
  return ZvRunHint::Compare(trace->Entries(), route->For(trace->PlaySeconds()), scene.LastFailure());
}

void ZvLastRunHint::Show(ZvScene_MainGame& scene, const ZvRunHint& hint) {
  // Hide comes first because it also clears _shown, which the next line sets even for a hint
  // without marks.
  Hide(&scene);
  _shown = true;
  if (hint.kind == eHintKind::NoReference) return;
  if (ZvStageGameMap* board = scene.StageGameMap()) {
    ZvFailedTileMark::PlaceNamed(*board, kMarkName, hint.tileX, hint.tileZ, kOrange);
    // One mark to a tile: on the tile where the run failed, the hint's says it.
    const ZvFailure& failure = scene.LastFailure();
    if (failure.tileX == hint.tileX && failure.tileZ == hint.tileZ) {
      // The red mark is destroyed for good; Hide does not bring it back.
      if (Corvel::SceneObject* red = ZvFailedTileMark::Find(*board)) red->GetWorld().Destroy(red);
    }
  }
  const ZvRunTrace* trace = ZvRunTrace::Instance();
  // Entry -1 names no block, and a block may be gone from the canvas; either way only the tile is
  // marked.
  Corvel::SceneObject* block = trace && hint.entry >= 0 ? trace->BlockObject(static_cast<std::size_t>(hint.entry))
                                                        : nullptr;
  if (I_Pyx_Block* visual = block ? block->GetComponent<I_Pyx_Block>() : nullptr) {
    _outline = Pyx_BlockOutline::Show(*visual, ePyx_BlockOutline::Hint);
  }
}

// Without a scene the outline still goes and the flag is cleared; only the tile's mark is left
// alone.
void ZvLastRunHint::Hide(ZvScene_MainGame* scene) {
  Pyx_BlockOutline::Hide(_outline);
  _shown = false;
  ZvStageGameMap* board = scene ? scene->StageGameMap() : nullptr;
  if (Corvel::SceneObject* mark = board ? ZvFailedTileMark::FindNamed(*board, kMarkName) : nullptr) {
    mark->GetWorld().Destroy(mark);
  }
}

} // namespace Halvorn::Zarvo
