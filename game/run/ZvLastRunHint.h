#pragma once
// The hint for the main-game scene's last failed run, asked for by the
// pupil: the run's trace (ZvRunTrace) against the level's reference route
// at the moment Play was pressed, and the marks that show it: the named
// block outlined in orange on the canvas and an orange mark on the tile
// where the walks part. A level without a route gets the hint that says
// so, and no marks. Hide takes the marks away; the tile's mark also goes
// with the board when the level opens again.
#include "blocks/editor/Pyx_BlockOutline.h"
#include "game/run/ZvRunHint.h"

namespace Halvorn::Zarvo {

class ZvScene_MainGame;

class ZvLastRunHint {
public:
  static constexpr const char* kMarkName = "HintTileMark";

  static ZvRunHint Ask(const ZvScene_MainGame& scene);

  // The hint's marks on, replacing any shown before.
  void Show(ZvScene_MainGame& scene, const ZvRunHint& hint);
  void Hide(ZvScene_MainGame* scene);
  bool Shown() const { return _shown; }

private:
  Pyx_BlockOutline::Shown _outline;
  bool _shown = false;
};

} // namespace Halvorn::Zarvo
