/*
 * Tells the engine's type registry which game components exist and how their data is reached by
 * name. RegisterGameTypes is the entry point: it lets the framework and the block engine register
 * first, then passes the one registry from helper to helper. A field's registration pairs a text
 * name with a member pointer, so access by name ends at the C++ member. Members inside a settings
 * record get a dotted name through NestedField.
 */
#include "game/ZvGameTypes.h"

#include "blocks/Pyx_BlockTypes.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/object/HFrameworkTypes.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvBaseObject.h"
#include "game/ZvHudIndex.h"
#include "game/ZvIpName.h"
#include "game/ZvNestedField.h"
#include "game/ZvRoot.h"
#include "game/ZvSceneSlot.h"
#include "game/scene/ZvScene_MainGame.h"
#include "game/stage/ZvCommandRegistration.h"
#include "game/stage/ZvMainAvatar.h"
#include "game/stage/ZvStageRegistration.h"

namespace Halvorn::Zarvo {

namespace {

void RegisterRoot(Corvel::TypeRegistry& r) {
  using Root = ZvRoot;
  // The builder is kept in a variable because NestedField takes it by non-const reference and adds
  // one property per call to the same type.
  auto root = r.Register<Root>("ZvRoot").Field("test", &Root::test);
  NestedField(root, "Manager.SceneManager", &Root::Manager, &Root::NManager::SceneManager);
  NestedField(root, "Manager.SoundManager", &Root::Manager, &Root::NManager::SoundManager);
  // A ZvSceneSlot that registers the scene "ZvScene_Lobby" or "ZvScene_MainGame" overwrites the
  // matching reference when it wakes.
  NestedField(root, "Manager.Scene_Lobby", &Root::Manager, &Root::NManager::Scene_Lobby);
  NestedField(root, "Manager.Scene_MainGame", &Root::Manager, &Root::NManager::Scene_MainGame);
  using S = Root::NGameSetting;
  // Each setter replaces one member of the record and leaves the rest: writing
  // "GameSetting.StartStage" as 3 changes StartStage from 1 to 3, while MaxLevelPerStage stays 5.
  // The text is the key, so a member can be renamed without touching authored data only while its
  // string stays the same.
  NestedField(root, "GameSetting.Sound", &Root::GameSetting, &S::Sound);
  NestedField(root, "GameSetting.StartStage", &Root::GameSetting, &S::StartStage);
  NestedField(root, "GameSetting.GameSpeed", &Root::GameSetting, &S::GameSpeed);
  NestedField(root, "GameSetting.MaxLevelPerStage", &Root::GameSetting, &S::MaxLevelPerStage);
  NestedField(root, "GameSetting.StartScene", &Root::GameSetting, &S::StartScene);
  NestedField(root, "GameSetting.BGMSoundName", &Root::GameSetting, &S::BGMSoundName);
  NestedField(root, "GameSetting.StageDesertSoundName", &Root::GameSetting, &S::StageDesertSoundName);
  NestedField(root, "GameSetting.StageSnowSoundName", &Root::GameSetting, &S::StageSnowSoundName);
  NestedField(root, "GameSetting.StageForestSoundName", &Root::GameSetting, &S::StageForestSoundName);
  NestedField(root, "GameSetting.ButtonClickSoundName", &Root::GameSetting, &S::ButtonClickSoundName);
  NestedField(root, "GameSetting.ButtonClickBackSoundName", &Root::GameSetting, &S::ButtonClickBackSoundName);
  NestedField(root, "GameSetting.GameClearSoundName", &Root::GameSetting, &S::GameClearSoundName);
  NestedField(root, "GameSetting.GameFailSoundName", &Root::GameSetting, &S::GameFailSoundName);
  NestedField(root, "GameSetting.GamePlayingSoundName", &Root::GameSetting, &S::GamePlayingSoundName);
  NestedField(root, "GameSetting.CodingBlock", &Root::GameSetting, &S::CodingBlock);
}

// The main-game scene's authored references: the window's object (the
// scene finds the window on it), the dinosaur and the default block.
void RegisterMainGame(Corvel::TypeRegistry& r) {
  using Scene = ZvScene_MainGame;
  auto scene = r.Register<Scene>("ZvScene_MainGame").Base<HScene>().Field("NowPlaySound", &Scene::NowPlaySound);
  NestedField(scene, "Setting.WindowObject", &Scene::Setting, &Scene::NSetting::WindowObject);
  NestedField(scene, "Setting.WindowTemplate", &Scene::Setting, &Scene::NSetting::WindowTemplate);
  NestedField(scene, "Setting.MainAvatar", &Scene::Setting, &Scene::NSetting::MainAvatar);
  NestedField(scene, "BlockEngine.DefaultBlock", &Scene::BlockEngine, &Scene::NBlockEngine::DefaultBlock);
}

} // namespace

void RegisterGameTypes() {
  // HObject and HScene, named as bases in this file, belong to the framework, so its types go in
  // ahead of the game's.
  RegisterFrameworkTypes();
  RegisterBlockTypes();
  Corvel::TypeRegistry& r = Corvel::TypeRegistry::Instance();
  RegisterRoot(r);
  r.Register<ZvBaseObject>("ZvBaseObject").Base<HObject>();
  r.Register<ZvIpName>("ZvIpName");
  r.Register<ZvHudIndex>("ZvHudIndex").Field("IndexText", &ZvHudIndex::IndexText);
  // An empty SceneName makes the slot build a plain subtree under its owner; a filled one makes it
  // build the scene switched off and hand it to the scene manager.
  r.Register<ZvSceneSlot>("ZvSceneSlot")
      .Field("TemplatePath", &ZvSceneSlot::TemplatePath)
      .Field("SceneName", &ZvSceneSlot::SceneName);
  RegisterMainGame(r);
  RegisterStageTypes(r);
  RegisterCommandTypes(r);
}

} // namespace Halvorn::Zarvo
