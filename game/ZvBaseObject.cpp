#include "game/ZvBaseObject.h"

#include "game/ZvRoot.h"
#include "game/stage/ZvStageGameMap.h"

namespace Halvorn::Zarvo {

ZvRoot* ZvBaseObject::Root() const { return ZvRoot::Instance(); }

HScene* ZvBaseObject::Scene_Lobby() const {
  ZvRoot* root = Root();
  return root ? root->Scene_Lobby() : nullptr;
}

HScene* ZvBaseObject::Scene_MainGame() const {
  ZvRoot* root = Root();
  return root ? root->Scene_MainGame() : nullptr;
}

// The main-game scene keeps the board it opened; it is the one that set
// itself as the current board when it was created.
ZvStageGameMap* ZvBaseObject::StageGameMap() const { return ZvStageGameMap::Instance(); }

} // namespace Halvorn::Zarvo
