/*
 * Makes the stage world's components known to the type registry under their serialised names.
 * RegisterStageTypes handles the board types first, then the units, then the level importer. Units
 * go in base first: the shared fields are attached once, to ZvMapUnit, and the other unit types
 * name it as their base directly or through ZvAvatar. The strings are what stored content is
 * matched by, so changing one here without changing the content breaks the match.
 */
#include "game/stage/ZvStageRegistration.h"

#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/ZvBaseObject.h"
#include "game/ZvGameTypes.h"
#include "game/ZvNestedField.h"
#include "game/level/ZvLevelImporter.h"
#include "game/stage/ZvAvatar.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvMapItem.h"
#include "game/stage/ZvMapUnit.h"
#include "game/stage/ZvStageCodeBlocks.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"

namespace Halvorn::Zarvo {

namespace {

void RegisterBoard(Corvel::TypeRegistry& r) {
  r.Register<ZvTileMap>("ZvTileMap")
      .Base<ZvBaseObject>()
      .Field("TileType", &ZvTileMap::TileType)
      .Field("MoveDirection", &ZvTileMap::MoveDirection);
  using Map = ZvStageGameMap;
  using Level = Map::NLevelSetting;
  auto map = r.Register<Map>("ZvStageGameMap")
                 .Base<ZvBaseObject>()
                 .Field("SkyboxMaterial", &Map::SkyboxMaterial)
                 .Field("LevelSource", &Map::LevelSource);
  // A dotted name is one flat key for a value inside a struct member: the first pointer picks
  // LevelSetting in the board, the second picks GameTime within it.
  NestedField(map, "LevelSetting.GameTime", &Map::LevelSetting, &Level::GameTime);
  NestedField(map, "LevelSetting.Item_Meat_Count", &Map::LevelSetting, &Level::Item_Meat_Count);
  NestedField(map, "LevelSetting.Item_Egg_Rescue", &Map::LevelSetting, &Level::Item_Egg_Rescue);
  NestedField(map, "LevelSetting.Item_Egg_Destroy", &Map::LevelSetting, &Level::Item_Egg_Destroy);
  r.Register<ZvStageCodeBlocks>("ZvStageCodeBlocks")
      .Field("LargestNumber", &ZvStageCodeBlocks::LargestNumber)
      .Field("MaxBlocks", &ZvStageCodeBlocks::MaxBlocks)
      .Field("ShortestProgram", &ZvStageCodeBlocks::ShortestProgram);
}

// T needs Property and Setting members of ZvMapUnit's nested types, because the second pointer of
// each pair is taken from those.
template <class T>
void UnitFields(Corvel::TypeBuilder<T>& unit) {
  NestedField(unit, "Property.MaxHP", &T::Property, &ZvMapUnit::NProperty::MaxHP);
  NestedField(unit, "Property.MoveSpeed", &T::Property, &ZvMapUnit::NProperty::MoveSpeed);
  NestedField(unit, "Setting.BirthEffect", &T::Setting, &ZvMapUnit::NSetting::BirthEffect);
  NestedField(unit, "Setting.HitEffect", &T::Setting, &ZvMapUnit::NSetting::HitEffect);
  NestedField(unit, "Setting.DestroyEffect", &T::Setting, &ZvMapUnit::NSetting::DestroyEffect);
}

void RegisterUnits(Corvel::TypeRegistry& r) {
  auto unit = r.Register<ZvMapUnit>("ZvMapUnit").Base<ZvBaseObject>();
  UnitFields(unit);
  // The fire point goes through its accessors instead of a member pointer: wrapped in a Ref when
  // read, unwrapped to a plain pointer when set.
  r.Register<ZvAvatar>("ZvAvatar")
      .Base<ZvMapUnit>()
      .Property(
          "_firePoint", [](const ZvAvatar& a) { return Corvel::Ref<Corvel::Transform>(a.FirePoint()); },
          [](ZvAvatar& a, Corvel::Ref<Corvel::Transform> point) { a.SetFirePoint(point.Get()); });
  r.Register<ZvMainAvatar>("ZvMainAvatar").Base<ZvAvatar>();
  r.Register<ZvMapItem>("ZvMapItem").Base<ZvMapUnit>().Field("itemType", &ZvMapItem::itemType);
  r.Register<ZvMapObject>("ZvMapObject").Base<ZvMapUnit>();
}

} // namespace

void RegisterStageTypes(Corvel::TypeRegistry& r) {
  RegisterBoard(r);
  RegisterUnits(r);
  ZvLevelImporter::Register();
}

} // namespace Halvorn::Zarvo
