#include "game/stage/ZvStageRegistration.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/ZvBaseObject.h"
#include "game/ZvGameTypes.h"
#include "game/stage/ZvTileMap.h"

namespace Halvorn::Zarvo {

void RegisterStageTypes(Corvel::TypeRegistry& r) {
  r.Register<ZvTileMap>("ZvTileMap")
      .Base<ZvBaseObject>()
      .Field("TileType", &ZvTileMap::TileType)
      .Field("MoveDirection", &ZvTileMap::MoveDirection);
}

} // namespace Halvorn::Zarvo
