#pragma once
// A world with the game's types registered, the block engine's event hub,
// the dinosaur from its unit template and a board opened from a level in the
// resource store, started as the main-game scene starts it. Tests that need
// their own files point the store at a temporary folder first.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/model/Pyx_EventsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/ZvGameTypes.h"
#include "game/level/ZvLevelStart.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageGameMap.h"
#include "game/stage/ZvTileMap.h"
#include "session/ZvNetDataCenter.h"
#include "support/FrameworkFixture.h"
#include "support/TempFolder.h"

namespace ZarvoTest {

class StageFixture : public FrameworkFixture {
protected:
  using eTileMapType = Halvorn::Zarvo::eTileMapType;
  using eAvatarState = Halvorn::Zarvo::eAvatarState;
  using eGameState = Halvorn::Zarvo::eGameState;
  using ZvNetDataCenter = Halvorn::Zarvo::ZvNetDataCenter;
  using ZvMainAvatar = Halvorn::Zarvo::ZvMainAvatar;
  using ZvStageGameMap = Halvorn::Zarvo::ZvStageGameMap;
  using ZvTileMap = Halvorn::Zarvo::ZvTileMap;

  StageFixture() {
    Halvorn::Zarvo::RegisterGameTypes();
    ZvNetDataCenter::ResetSession();
    Corvel::SceneObject::Create("BlockEngine")->AddComponent<Pyx_EventsManager>();
  }
  ~StageFixture() override {
    ZvNetDataCenter::ResetSession();
    Corvel::Resources::SetRoot({});
  }

  // The dinosaur of the main-game scene, reused for every level.
  ZvMainAvatar* MakeDinosaur() {
    Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(Halvorn::Zarvo::ZvLevelStart::kDinosaurTemplate);
    ZvMainAvatar* avatar = made ? made->GetComponent<ZvMainAvatar>() : nullptr;
    ZvMainAvatar::SetInstance(avatar);
    return avatar;
  }

  // Opens the level as the main-game scene does: board built, level started,
  // dinosaur enabled. Null when the level did not load.
  ZvStageGameMap* OpenLevel(std::string_view path) {
    if (!dinosaur) dinosaur = MakeDinosaur();
    Corvel::SceneObject* made = Corvel::Resources::InstantiateTemplate(path);
    if (!made) return nullptr;
    auto* board = made->GetComponent<ZvStageGameMap>();
    Halvorn::Zarvo::ZvLevelStart::Start(*board, *dinosaur);
    return board;
  }

  // Points the store at a temporary folder holding the shipped units and
  // models and the given files (relative path, content).
  void UseStore(std::initializer_list<std::pair<std::string_view, std::string_view>> files) {
    const std::filesystem::path shipped = Corvel::Resources::Root();
    for (const char* folder : {"02. Units", "03. Models"}) {
      std::filesystem::copy(shipped / folder, store.Path() / folder, std::filesystem::copy_options::recursive);
    }
    for (const auto& [path, content] : files) store.Write(path, content);
    Corvel::Resources::SetRoot(store.Path());
  }

  void Play() { Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPlay); }

  // Stands the dinosaur on a world point and runs one frame.
  void StandAt(Corvel::Vector3 world) {
    dinosaur->GetTransform()->SetPosition(world);
    Step();
  }

  std::vector<std::string> Errors() const { return Messages(Corvel::LogLevel::Error); }

  ZvMainAvatar* dinosaur = nullptr;
  TempFolder store;
};

} // namespace ZarvoTest
