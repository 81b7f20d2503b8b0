/*
 * Checks how a stage board indexes its tiles, lists and searches its units, applies damage and
 * places the dinosaur at the start. The first group of tests opens a real level through the
 * fixture and queries the board it returns. The second builds a 9x9 board node by node, lets each
 * case alter the tiles, then instantiates and starts it. The game state is static and the dinosaur
 * belongs to the fixture, so a test that runs several boards in turn has to reset both between
 * them.
 */
#include "game/stage/ZvStageGameMap.h"

#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/resources/Template.h"
#include "game/stage/ZvMapItem.h"
#include "game/stage/StageFixture.h"

namespace {

using Corvel::Vector3;
using Halvorn::Zarvo::eMapUnitType;
using Halvorn::Zarvo::eMoveDirection;
using Halvorn::Zarvo::ZvMapUnit;

// A grid position: x is the column and z the row. The values are signed so that cells off the
// board, such as -1, can be written too.
struct Cell {
  int x;
  int z;
};

class ZvStageGameMapTest : public ZarvoTest::StageFixture {
protected:
  // Null until OpenFirstLevel runs. The hand-made board tests leave it unset and hold their map in
  // a local variable.
  ZvStageGameMap* board = nullptr;

  // Returns void because ASSERT_NE can only be used in a function that does.
  void OpenFirstLevel() {
    board = OpenLevel("01. Levels/Level01-01");
    ASSERT_NE(board, nullptr);
  }

  // Turns a null tile into an empty optional, so a lookup that finds nothing can be compared with
  // the expected result without dereferencing it.
  static std::optional<Cell> CellOf(const ZvTileMap* tile) {
    if (!tile) return std::nullopt;
    return Cell{tile->TileX(), tile->TileZ()};
  }
};

TEST_F(ZvStageGameMapTest, TheFirstLevelIndexesItsTilesAndPlacesTheDinosaurOnTheStart) {
  OpenFirstLevel();
  EXPECT_TRUE(Errors().empty());
  EXPECT_FALSE(board->Malformed());
  ASSERT_NE(board->StartTile(), nullptr);
  EXPECT_EQ(board->StartTilePosition(), (Vector3{4, 0, 0}));
  EXPECT_EQ(board->EndTilePosition(), (Vector3{4, 0, 6}));
  // Units stand 0.05 below the tile's own height, so the start position differs from the start
  // tile's position in y.
  EXPECT_EQ(board->StartPosition(), (Vector3{4, -0.05f, 0}));
  EXPECT_EQ(dinosaur->Position(), (Vector3{4, -0.05f, 0}));
  EXPECT_NEAR(dinosaur->ForwardDirection().z, 1.0f, 1e-5f);
  EXPECT_EQ(dinosaur->ActionState(), eAvatarState::Idle);
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
  EXPECT_EQ(board->LevelSetting.Item_Meat_Count, 1);
  EXPECT_EQ(board->GetTileMap(4, 3)->TileType, eTileMapType::Road);
  EXPECT_EQ(board->GetTileMap(3, 3)->TileType, eTileMapType::Block);
}

TEST_F(ZvStageGameMapTest, UnitsAreListedInBoardOrderWithTheDinosaurLast) {
  OpenFirstLevel();
  std::vector<ZvMapUnit*> units = board->AllUnits();
  ASSERT_EQ(units.size(), 4u);
  EXPECT_EQ(units[0]->UnitType(), eMapUnitType::Item);
  EXPECT_EQ(units[1]->UnitType(), eMapUnitType::MapObject);
  EXPECT_EQ(units[2]->UnitType(), eMapUnitType::MapObject);
  EXPECT_EQ(units[3], dinosaur);
  EXPECT_EQ(units[0]->TilePosition(), (Vector3{4, 0, 3}));
  EXPECT_EQ(board->AllAvatars().size(), 1u);
}

TEST_F(ZvStageGameMapTest, GetTileMapByGridPoint) {
  OpenFirstLevel();
  const ZvTileMap* tile = board->GetTileMap(3, 4);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Position(), (Vector3{3, 0, 4}));
  // Fractions are dropped here, not rounded: 3.9 stays in column 3. The world position lookup
  // rounds instead, taking 2.5 to column 3.
  EXPECT_EQ(board->GetTileMap(Vector3{3.9f, 0, 4.2f}), tile);
  // Each axis needs its own bounds check. In a flat row-by-row index, {-1, 4} would come out as 4
  // * 9 - 1 = 35, which is the valid cell 8x3.
  for (Cell off : {Cell{9, 0}, Cell{-1, 4}, Cell{0, 9}, Cell{-1, -1}}) {
    EXPECT_EQ(board->GetTileMap(off.x, off.z), nullptr) << off.x << "x" << off.z;
  }
}

struct WorldCase {
  Vector3 world;
  std::optional<Cell> tile;
};

TEST_F(ZvStageGameMapTest, GetTileMapByWorldPositionClampsOnlyAcrossTheBoard) {
  OpenFirstLevel();
  // Only x is clamped: -2 becomes column 0 and 10 becomes column 8. Along z the front edge has
  // some slack, as -1.2 still finds row 0 while -1.6 finds nothing, and 8.6 is already past the
  // back. At (-30, -30) the clamped x does not make up for the bad z.
  const WorldCase cases[] = {
      {{-2, 0, 4}, Cell{0, 4}},  {{10, 0, 2}, Cell{8, 2}}, {{4, 0, -1.6f}, std::nullopt},
      {{4, 0, 8.6f}, std::nullopt}, {{4, 0, -1.2f}, Cell{4, 0}}, {{2.5f, 0, 3.49f}, Cell{3, 3}},
      {{-30, 0, -30}, std::nullopt},
  };
  for (const WorldCase& c : cases) {
    std::optional<Cell> found = CellOf(board->GetTileMapByWorldPosition(c.world));
    // Fatal, so that a tile found where none was expected never reaches the reads of c.tile below.
    ASSERT_EQ(found.has_value(), c.tile.has_value()) << c.world.x << ", " << c.world.z;
    if (found) {
      EXPECT_EQ(found->x, c.tile->x);
      EXPECT_EQ(found->z, c.tile->z);
    }
  }
}

TEST_F(ZvStageGameMapTest, Neighbours) {
  OpenFirstLevel();
  EXPECT_EQ(board->GetNeighborTileType({0, 0, 0}, eMoveDirection::Left), eTileMapType::None);
  // No direction means no neighbour, not the tile itself.
  EXPECT_EQ(board->GetNeighborTile({4, 0, 0}, eMoveDirection::None), nullptr);
  // Up is +z, Down is -z and Right is +x.
  EXPECT_EQ(board->GetNeighborTileType({4, 0, 0}, eMoveDirection::Up), eTileMapType::Road);
  EXPECT_EQ(board->GetNeighborTileType({4, 0, 5}, eMoveDirection::Up), eTileMapType::End);
  EXPECT_EQ(board->GetNeighborTileType({4, 0, 1}, eMoveDirection::Right), eTileMapType::Block);
  EXPECT_EQ(board->GetNeighborTileType({4, 0, 1}, eMoveDirection::Down), eTileMapType::Start);
  EXPECT_EQ(board->GetMapState(4, 1), Halvorn::Zarvo::eTileState::Path);
  // The start tile counts as Empty and not as Path, even with the dinosaur standing on it.
  EXPECT_EQ(board->GetMapState(4, 0), Halvorn::Zarvo::eTileState::Empty);
}

TEST_F(ZvStageGameMapTest, PlayStartsTheGameUntilTheBoardIsDisabled) {
  OpenFirstLevel();
  Play();
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Playing);
  board->OnBlockCoding_Pause();
  // With its owner inactive the board must ignore the next Play, so the state stays at Pause.
  board->Owner()->SetActive(false);
  Play();
  EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
}

TEST_F(ZvStageGameMapTest, SearchesSkipUnitsGoneThisFrame) {
  OpenFirstLevel();
  Vector3 meatTile{4, 0, 3};
  ZvMapUnit* meat = board->SearchUnit(meatTile, 0.5f, eMapUnitType::Item);
  ASSERT_NE(meat, nullptr);
  EXPECT_EQ(board->SearchUnits({4, 0, 2}, 1.0f).size(), 0u);  // strictly closer than the range
  // The meat is exactly 1 away, so a range of 1.01 is just enough to include it.
  EXPECT_EQ(board->SearchUnits({4, 0, 2}, 1.01f, eMapUnitType::Item).size(), 1u);
  meat->Destroy();
  EXPECT_EQ(board->SearchUnit(meatTile, 0.5f, eMapUnitType::Item), nullptr);
  EXPECT_EQ(board->AllUnits().size(), 4u);  // still listed until torn down
  // The frame that tears the meat down; the pointer must not be used after it.
  Step();
  EXPECT_EQ(board->AllUnits().size(), 3u);
}

TEST_F(ZvStageGameMapTest, NearestAndAngularSearches) {
  OpenFirstLevel();
  // The cactus stands at (2, 4), the rock at (6, 2); from (5, 3) the rock is nearer.
  ZvMapUnit* nearest = board->SearchNearestUnit({5, 0, 3}, 5.0f, eMapUnitType::MapObject);
  ASSERT_NE(nearest, nullptr);
  // The rock is about 1.41 away and the cactus about 3.16, both inside the range of 5, so distance
  // alone decides.
  EXPECT_EQ(nearest->TilePosition(), (Vector3{6, 0, 2}));
  // A full 360 degrees must exclude nothing, not even the cactus, which lies behind the given
  // direction.
  EXPECT_EQ(board->SearchUnits({5, 0, 3}, 5.0f, eMapUnitType::MapObject, {1, 0, 0}, 360.0f).size(), 2u);
  EXPECT_EQ(board->SearchUnits({5, 0, 3}, 5.0f, eMapUnitType::Monster).size(), 0u);
}

TEST_F(ZvStageGameMapTest, DamageReachesOnlyLiveUnits) {
  OpenFirstLevel();
  dinosaur->Property.MaxHP = 100;
  dinosaur->SetHP(100);
  board->DamageToActor(dinosaur, 30.0f, Halvorn::Zarvo::eDamageType::Direct);
  EXPECT_FLOAT_EQ(dinosaur->HP(), 70.0f);
  board->DamageToActor(nullptr, 30.0f, Halvorn::Zarvo::eDamageType::Direct);
  dinosaur->SetHP(0);
  // A unit already at zero must stay there and not drop to -30.
  board->DamageToActor(dinosaur, 30.0f, Halvorn::Zarvo::eDamageType::Direct);
  EXPECT_FLOAT_EQ(dinosaur->HP(), 0.0f);
}

// Boards built in code, as a hand-written template could be: what the level
// importer refuses must also be refused when it arrives another way.
class MalformedBoardTest : public ZvStageGameMapTest {
protected:
  // One way to damage a good board. The spoil function edits the tile list before it joins the
  // root, and logged is a fragment of the expected error, or null if the board should play.
  struct Fault {
    const char* name;
    std::function<void(Corvel::TemplateNode& tiles)> spoil;
    const char* logged;
  };

  // The name records the cell the tile was built for; a case that later changes only the position
  // leaves the name as it was.
  static Corvel::TemplateNode Tile(int x, int z, eTileMapType kind) {
    Corvel::TemplateNode tile{.name = "T" + std::to_string(x) + "_" + std::to_string(z),
                              .position = {static_cast<float>(x), 0, static_cast<float>(z)}};
    tile.AddComponent("ZvTileMap", {{"TileType", static_cast<int>(kind)}});
    return tile;
  }

  // A good board: start at (0, 0), goal at (8, 8), road elsewhere.
  static Corvel::TemplateNode Board(const std::function<void(Corvel::TemplateNode&)>& spoil) {
    Corvel::TemplateNode root{.name = "Hand-made"};
    root.AddComponent("ZvStageGameMap", {{"LevelSource", "HandMade.json"}});
    Corvel::TemplateNode tiles{.name = "TileMaps"};
    for (int z = 0; z < 9; ++z) {
      for (int x = 0; x < 9; ++x) {
        // The sum is 0 only at (0, 0) and 16 only at (8, 8). Tiles are added row by row, so child
        // i is the cell x = i % 9, z = i / 9: child 40 is (4, 4) and child 12 is (3, 1). The cases
        // rely on this order.
        eTileMapType kind = x + z == 0 ? eTileMapType::Start : x + z == 16 ? eTileMapType::End : eTileMapType::Road;
        tiles.AddChild(Tile(x, z, kind));
      }
    }
    // Has to run before the move below, which hands the tiles over to the root.
    spoil(tiles);
    root.AddChild(std::move(tiles));
    root.AddChild({.name = "MapUnits"});
    return root;
  }
};

TEST_F(MalformedBoardTest, IsReportedOnceAndNotPlayed) {
  // Moving child 40 also leaves 4x4 empty, yet only the misplaced tile may be reported, because
  // each bad board must log exactly one error.
  const Fault faults[] = {
      {"good", [](Corvel::TemplateNode&) {}, nullptr},
      {"tile off the grid", [](Corvel::TemplateNode& t) { t.children[40].position = {4, 0, 9}; },
       "lies outside the board at 4x9"},
      {"two on one cell", [](Corvel::TemplateNode& t) { t.children[40].position = {3, 0, 4}; },
       "two tiles stand on 3x4"},
      {"empty cell", [](Corvel::TemplateNode& t) { t.children.erase(t.children.begin() + 40); },
       "비어 있는 타일이 있습니다. 4x4"},
      {"inactive tile", [](Corvel::TemplateNode& t) { t.children[2].active = false; },
       "비어 있는 타일이 있습니다. 2x0"},
      {"no start", [](Corvel::TemplateNode& t) { t.children[0] = Tile(0, 0, eTileMapType::Road); },
       "no start tile"},
      {"no goal", [](Corvel::TemplateNode& t) { t.children[80] = Tile(8, 8, eTileMapType::Road); },
       "no goal tile"},
  };
  dinosaur = MakeDinosaur();
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    log->Clear();
    // The good board leaves the state at Playing, which would otherwise carry over into the next
    // case.
    ZvNetDataCenter::GameState = eGameState::Pause;
    // Parked away from the start, so that a good board visibly moves the dinosaur to (0, 0) and a
    // bad one visibly leaves it alone.
    dinosaur->GetTransform()->SetPosition({5, 0, 5});
    auto tmpl = Corvel::Template::FromNode(Board(fault.spoil), "HandMade.json");
    ASSERT_TRUE(tmpl);
    Corvel::SceneObject* made = tmpl->Instantiate();
    auto* map = made->GetComponent<ZvStageGameMap>();
    map->OnStartGameLevel();
    Play();
    if (!fault.logged) {
      EXPECT_TRUE(Errors().empty());
      EXPECT_EQ(dinosaur->Position(), (Vector3{0, -0.05f, 0}));
      EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Playing);
    } else {
      // The log covers building, starting and playing together, so a board that complained again
      // at a later stage would fail here.
      ASSERT_EQ(Errors().size(), 1u);
      EXPECT_NE(Errors()[0].find("HandMade.json"), std::string::npos) << Errors()[0];
      EXPECT_NE(Errors()[0].find(fault.logged), std::string::npos) << Errors()[0];
      EXPECT_TRUE(map->Malformed());
      EXPECT_EQ(map->StartTile(), nullptr);
      EXPECT_EQ(dinosaur->Position(), (Vector3{5, 0, 5}));
      EXPECT_EQ(ZvNetDataCenter::GameState, eGameState::Pause);
    }
    // Removed at once because no frame is stepped in this loop, and the next case must not find
    // the old board still in the world.
    Corvel::DestroyImmediate(made);
  }
}

TEST_F(MalformedBoardTest, TheLowerStartWinsAndItsDirectionTurnsTheDinosaur) {
  dinosaur = MakeDinosaur();
  auto tmpl = Corvel::Template::FromNode(Board([](Corvel::TemplateNode& t) {
                                           // Without this the start at (0, 0) would be the lowest.
                                           // The two left are child 12 at (3, 1) and child 30 at
                                           // (3, 3), and the smaller z wins.
                                           t.children[0] = Tile(0, 0, eTileMapType::Road);
                                           t.children[12] = Tile(3, 1, eTileMapType::Start);
                                           // Only the winning start is given a direction, so a
                                           // dinosaur facing -z shows that the value came from
                                           // that tile.
                                           t.children[12].components[0].Fields()["MoveDirection"] = 4;
                                           t.children[30] = Tile(3, 3, eTileMapType::Start);
                                         }),
                                         "HandMade.json");
  ASSERT_TRUE(tmpl);
  auto* map = tmpl->Instantiate()->GetComponent<ZvStageGameMap>();
  map->OnStartGameLevel();
  EXPECT_EQ(map->StartTilePosition(), (Vector3{3, 0, 1}));
  EXPECT_EQ(dinosaur->Position(), (Vector3{3, -0.05f, 1}));
  EXPECT_NEAR(dinosaur->ForwardDirection().z, -1.0f, 1e-5f);
}

} // namespace
