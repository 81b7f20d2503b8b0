/*
 * Starts the game and moves it between scenes. Awake publishes the instance and sets the shared
 * defaults of the framework and the block engine; Start then changes scene and starts the music.
 * Both go through private helpers: with its manager unset, ChangeScene logs an error and PlayBGM
 * silently does nothing.
 */
#include "game/ZvRoot.h"

#include "blocks/execution/Pyx_RunSettings.h"
#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "framework/asset/HAssetManager.h"
#include "framework/scene/HSceneManager.h"
#include "framework/sound/HSoundManager.h"
#include "framework/window/HWindow_base.h"
#include "session/ZvNetDataCenter.h"

namespace Halvorn::Zarvo {

// The result refers into the live root when there is one, so it must not be kept beyond the root's
// lifetime; the static defaults last until the program ends.
const ZvRoot::NGameSetting& ZvRoot::CurrentSetting() {
  static const NGameSetting defaults;
  const ZvRoot* root = Instance();
  return root ? root->GameSetting : defaults;
}

void ZvRoot::Awake() {
  s_instance = this;
  HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);
  HWindow_base::GuiPath = kGuiPath;
  // The sound manager joins folder and name with "/" itself.
  HSoundManager::EffectBasePath = kEffectPath;
  Pyx_RunSettings& run = Pyx_RunSettings::Current();
  run.ButtonClickSoundName = GameSetting.ButtonClickSoundName;
  run.GamePlayingSoundName = GameSetting.GamePlayingSoundName;
  ZvNetDataCenter::Initialize();
}

void ZvRoot::Start() {
  ChangeScene(GameSetting.StartScene);
  PlayBGM(GameSetting.BGMSoundName);
}

void ZvRoot::ChangeToLobby() {
  ChangeScene(kLobbySceneName);
  PlayBGM(GameSetting.BGMSoundName);
  if (HSoundManager* sound = Manager.SoundManager.Get()) sound->PlayEffect(GameSetting.ButtonClickSoundName, 1.0f, 0);
}

void ZvRoot::ChangeScene(const std::string& sceneName) {
  HSceneManager* scenes = Manager.SceneManager.Get();
  if (!scenes) {
    Corvel::Log::Error("ZvRoot.ChangeScene error: no scene manager is set to change to {0}.", sceneName);
    return;
  }
  // The change is not awaited, so the callers can reach PlayBGM before the new scene is showing.
  Corvel::Forget(scenes->ChangeScene(sceneName), "ZvRoot.ChangeScene " + sceneName);
}

void ZvRoot::PlayBGM(const std::string& name) {
  HSoundManager* sound = Manager.SoundManager.Get();
  if (sound) sound->PlayBGM(name, HSoundManager::BgmLoop::Yes, HSoundManager::BgmFade::No);
}

} // namespace Halvorn::Zarvo
