#pragma once
// For pictures of the main game drawn in a real offscreen window: a fresh
// world with the game window's types, saves in a temporary folder, the
// console quiet, and the session reset before and after; OpenLevel makes the
// main-game scene with its window and opens a level in it.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/window/HWindow_base.h"
#include "net/NetworkManager.h"
#include "screens/window/ZvGameWindowTypes.h"
#include "session/ZvNetDataCenter.h"
#include "support/TempFolder.h"

namespace ZarvoTest {

class MainGameShotFixture : public ::testing::Test {
protected:
  void SetUp() override {
    Corvel::Log::SetConsoleEnabled(false);
    world = std::make_unique<Corvel::World>();
    Corvel::RegisterEngineTypes();
    Halvorn::Zarvo::RegisterGameWindowTypes();
    Pyx_DataFolder::Set(data.Path());
    Pyx_RunSettings::Current() = Pyx_RunSettings{};
    Halvorn::HAssetManager::SetDefaultAssetType(Halvorn::eAssetType::CorvelResources);
    Halvorn::HWindow_base::GuiPath = "05. Gui/";
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    NetworkManager::ResetSession();
  }
  void TearDown() override {
    world.reset();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    NetworkManager::ResetSession();
    Pyx_DataFolder::Set({});
    Corvel::Screen::Reset();
    Corvel::Log::SetConsoleEnabled(true);
  }

  // The main-game scene from its template, switched on at `stage`-`level`
  // and stepped until the level is in; false when the template is missing.
  bool OpenLevel(int stage, int level) {
    Halvorn::Zarvo::ZvNetDataCenter::SetStage(stage);
    Halvorn::Zarvo::ZvNetDataCenter::SetGameLevel(level);
    Corvel::SceneObject* scene = Corvel::Resources::InstantiateTemplate("04. Scenes/ZvScene_MainGame");
    if (!scene) return false;
    scene->SetActive(true);
    world->StepFrames(10);
    return true;
  }

  TempFolder data;
  std::unique_ptr<Corvel::World> world;
};

} // namespace ZarvoTest
