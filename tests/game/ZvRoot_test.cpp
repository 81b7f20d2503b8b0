/*
 * Checks what a ZvRoot does to the rest of the game when it comes alive: it becomes the instance,
 * sets framework-wide defaults, copies its sound names into the run settings and opens the start
 * scene. Tests that fill in its fields build it on an inactive object and activate it afterwards,
 * so that the root starts with those values in place. Its effects land in static state, which is
 * read back directly. The last test covers the numbering of input fields, which needs no root.
 */
#include "game/ZvRoot.h"

#include <gtest/gtest.h>

#include "blocks/execution/Pyx_RunSettings.h"
#include "engine/core/SceneObject.h"
#include "framework/asset/HAssetManager.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "framework/sound/HSoundManager.h"
#include "framework/window/HWindow_base.h"
#include "game/ZvBase.h"
#include "game/ZvGameTypes.h"
#include "game/ZvIpName.h"
#include "support/FrameworkFixture.h"

namespace {

using Corvel::SceneObject;
using Halvorn::HScene;
using Halvorn::HSceneManager;
using Halvorn::Zarvo::ZvRoot;

class ZvRootTest : public ZarvoTest::FrameworkFixture {
protected:
  ZvRootTest() { Halvorn::Zarvo::RegisterGameTypes(); }
  // Sound names written by a root would otherwise still be there for the next test, which could
  // then pass on stale values.
  ~ZvRootTest() override { Pyx_RunSettings::Current() = Pyx_RunSettings{}; }

  // A scene manager over a lobby and a main game, the main game shown first.
  HSceneManager* MakeScenes() {
    SceneObject* managerObject = SceneObject::Create("SceneManager");
    SceneObject* lobby = SceneObject::Create("ZvScene_Lobby", managerObject);
    lobby->AddComponent<HScene>();
    SceneObject* mainGame = SceneObject::Create("ZvScene_MainGame", managerObject);
    mainGame->AddComponent<HScene>();
    return managerObject->AddComponent<HSceneManager>();
  }
};

// The settings a root ships with, as the game uses them: the lobby opens
// first, to its music, and a run clicks and plays with the shipped sounds.
TEST_F(ZvRootTest, ARootWithTheShippedSettingsOpensTheLobbyToItsMusicAndGivesTheRunItsSounds) {
  HSceneManager* scenes = MakeScenes();
  auto* sound = SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>();
  SceneObject* rootObject = SceneObject::Create("Root");
  // Kept inactive until both managers are assigned; GameSetting is left alone, so the names
  // checked below are the root's own defaults.
  rootObject->SetActive(false);
  auto* root = rootObject->AddComponent<ZvRoot>();
  root->Manager.SceneManager = scenes;
  root->Manager.SoundManager = sound;
  rootObject->SetActive(true);
  Step();
  ASSERT_NE(scenes->ActiveScene(), nullptr);
  EXPECT_EQ(scenes->ActiveScene()->Name(), "ZvScene_Lobby");
  EXPECT_EQ(sound->PrevBgmName(), "TestBGM");
  EXPECT_EQ(Pyx_RunSettings::Current().ButtonClickSoundName, "Click_4");
  EXPECT_EQ(Pyx_RunSettings::Current().GamePlayingSoundName, "Game_Playing");
}

TEST_F(ZvRootTest, CreatedRootFixesFrameworkDefaultsAndRunSettings) {
  SceneObject* rootObject = SceneObject::Create("Root");
  rootObject->SetActive(false);
  auto* root = rootObject->AddComponent<ZvRoot>();
  root->GameSetting.ButtonClickSoundName = "Click_Back";
  root->GameSetting.GamePlayingSoundName = "Stage_Snow_BGM";
  // No frame is stepped before the checks, so all of this must be done by the activation itself.
  rootObject->SetActive(true);

  EXPECT_EQ(ZvRoot::Instance(), root);
  EXPECT_EQ(Halvorn::HAssetManager::DefaultAssetType(), Halvorn::eAssetType::CorvelResources);
  EXPECT_EQ(Halvorn::HWindow_base::GuiPath, "05. Gui/");
  EXPECT_EQ(Halvorn::HSoundManager::EffectBasePath, "07. Sound");
  EXPECT_EQ(Pyx_RunSettings::Current().ButtonClickSoundName, "Click_Back");
  EXPECT_EQ(Pyx_RunSettings::Current().GamePlayingSoundName, "Stage_Snow_BGM");
}

TEST_F(ZvRootTest, SwitchesToTheStartSceneBeforeItsFirstFrameAndBackToTheLobby) {
  HSceneManager* scenes = MakeScenes();
  SceneObject* rootObject = SceneObject::Create("Root");
  rootObject->SetActive(false);
  auto* root = rootObject->AddComponent<ZvRoot>();
  root->Manager.SceneManager = scenes;
  root->GameSetting.StartScene = "ZvScene_MainGame";
  rootObject->SetActive(true);
  Step();
  ASSERT_NE(scenes->ActiveScene(), nullptr);
  EXPECT_EQ(scenes->ActiveScene()->Name(), "ZvScene_MainGame");

  // Checked without a Step: the change of scene must take effect within the call.
  root->ChangeToLobby();
  EXPECT_EQ(scenes->ActiveScene()->Name(), "ZvScene_Lobby");
}

TEST_F(ZvRootTest, InstanceIsEmptyOnceTheRootIsGone) {
  SceneObject* rootObject = SceneObject::Create("Root");
  rootObject->AddComponent<ZvRoot>();
  // Destroys at once, so the instance can be checked on the next line without stepping a frame.
  Corvel::DestroyImmediate(rootObject);
  EXPECT_EQ(ZvRoot::Instance(), nullptr);
}

TEST_F(ZvRootTest, InputFieldsGetNumberedNamesInTheOrderTheyStart) {
  // Numbers come from this static counter: from 0 the first field to start gets 1 and the second
  // 2. Without the reset, fields started earlier in the same process could shift both names.
  Halvorn::Zarvo::ZvBase::UniqueID = 0;
  SceneObject* first = SceneObject::Create("Name");
  first->AddComponent<Halvorn::Zarvo::ZvIpName>();
  SceneObject* second = SceneObject::Create("Name");
  second->AddComponent<Halvorn::Zarvo::ZvIpName>();
  Step();
  EXPECT_EQ(first->Name(), "InputField1");
  EXPECT_EQ(second->Name(), "InputField2");
}

} // namespace
