#pragma once
// Base of the game's scene behaviours (board, tiles, map units, projectiles,
// the stage camera): shortcuts to the root, the two game scenes and the
// board of the level being played, on top of HObject.
#include "framework/object/HObject.h"

namespace Halvorn {
class HScene;
}

namespace Halvorn::Zarvo {

class ZvRoot;
class ZvStageGameMap;

class ZvBaseObject : public HObject {
public:
  ZvRoot* Root() const;
  HScene* Scene_Lobby() const;
  HScene* Scene_MainGame() const;
  // The board of the level being played, or null between levels.
  ZvStageGameMap* StageGameMap() const;
};

} // namespace Halvorn::Zarvo
