#pragma once
// A stage with a pupil's program: the block engine's scene from
// Pyx_ProgramBuilder (made before the board, so the board hears its Play), a
// test level from tests/game/data opened as the main-game scene opens one,
// and a program under "when Play is pressed" built from the shipped block
// templates. Frames are 1/60 s.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "blocks/Pyx_ProgramBuilder.h"
#include "blocks/execution/Pyx_InstructionBase.h"
#include "engine/animation/AnimationController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/ZvBase.h"
#include "game/level/ZvLevelImporter.h"
#include "game/stage/StageFixture.h"

namespace ZarvoTest {

class ProgramFixture : public StageFixture {
protected:
  using Vector3 = Corvel::Vector3;
  using eMoveDirection = Halvorn::Zarvo::eMoveDirection;
  static constexpr float kFrame = 1.0f / 60.0f;

  ProgramFixture() { play = program.AddBlock("Blocks/WhenPlayClicked"); }

  // Opens tests/data/levels/<name>.level; fails the test when it does not load.
  ZvStageGameMap* OpenTestLevel(const std::string& name) {
    const std::string source = std::string(ZARVO_TEST_DATA) + "/levels/" + name + ".level";
    std::ifstream file(source);
    std::stringstream text;
    text << file.rdbuf();
    auto outcome = Halvorn::Zarvo::ZvLevelImporter::LevelFromText(text.str(), name + ".level", name);
    if (auto* fault = std::get_if<std::string>(&outcome)) {
      ADD_FAILURE() << *fault;
      return nullptr;
    }
    if (!dinosaur) dinosaur = MakeDinosaur();
    Corvel::SceneObject* made = std::get<Corvel::Template>(outcome).Instantiate();
    board = made ? made->GetComponent<ZvStageGameMap>() : nullptr;
    if (!board) return nullptr;
    Halvorn::Zarvo::ZvLevelStart::Start(*board, *dinosaur);
    return board;
  }

  // A block appended to the program (or to body `section` of `into`).
  Corvel::SceneObject* Add(const std::string& kind, Corvel::SceneObject* into = nullptr, int section = 0) {
    return program.AddBlock("Blocks/" + kind, into ? into : play, section);
  }
  Corvel::SceneObject* Move(int tiles, Corvel::SceneObject* into = nullptr, int section = 0) {
    Corvel::SceneObject* block = Add("MoveForward", into, section);
    program.SetInput(block, 0, 0, std::to_string(tiles));
    return block;
  }

  // Lets the blocks start, flattens the program, presses Play and steps the
  // frame in which the play trigger hands its stack's pointer to the first
  // command block, which runs from the next frame on.
  void Run() {
    Step();
    program.Drop();
    program.Execution()->Play();
    Step();
  }
  void Stop() { program.Execution()->Stop(); }

  // Steps until `done` holds or `limit` frames have passed; the frames taken.
  template <class Done>
  int StepUntil(Done&& done, int limit = 3000) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (done()) return frame;
    }
    return -1;
  }
  bool ProgramRunning() const {
    for (const auto& stack : program.Execution()->BlocksStacksArray()) {
      if (stack && stack->IsActive()) return true;
    }
    return false;
  }
  int RunToEnd(int limit = 3000) {
    return StepUntil([this] { return !ProgramRunning(); }, limit);
  }
  // Frames until the dinosaur has completed `count` command blocks.
  int FramesUntilBlocks(int count, int limit = 3000) {
    return StepUntil([this, count] { return dinosaur->CodingBlockCount >= count; }, limit);
  }

  // Stands the dinosaur on tile (x, z) facing `facing`, as a level start would.
  void Place(int x, int z, eMoveDirection facing) {
    const Vector3 tile(static_cast<float>(x), 0.0f, static_cast<float>(z));
    dinosaur->GetTransform()->SetPosition(Halvorn::Zarvo::ZvBase::TileToWorld(tile));
    dinosaur->SetInitDirection(facing);
  }
  Vector3 Where() const { return dinosaur->GetTransform()->Position(); }
  Vector3 Facing() const { return dinosaur->GetTransform()->Forward(); }
  eTileMapType KindAt(int x, int z) const { return board->GetTileMap(x, z)->TileType; }
  bool DinosaurPlays(const char* state) const {
    const Corvel::AnimationController* animator = dinosaur->Animator();
    return animator && animator->IsStatePlaying(Corvel::AnimationController::kBaseLayer, state);
  }

  Pyx_ProgramBuilder program;
  Corvel::SceneObject* play = nullptr;
  ZvStageGameMap* board = nullptr;
};

inline void ExpectNear(Corvel::Vector3 actual, Corvel::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace ZarvoTest
