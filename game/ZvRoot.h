#pragma once
// The root of the game, placed once in the start-up scene. It holds the game
// settings (sound names, start scene, levels per stage) and the authored
// references to the scene manager, the sound manager and the two game
// scenes. When created it fixes the framework's defaults (assets from the
// application's resources, windows under "05. Gui/", effects under
// "07. Sound"), fills the block engine's run settings from its own game
// settings and makes sure the session record exists; before its first frame
// it switches to the start scene and starts the lobby music. It also offers
// the one way back to the lobby.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class InputField;
}

namespace Halvorn {
class HScene;
class HSceneManager;
class HSoundManager;
} // namespace Halvorn

namespace Halvorn::Zarvo {

class ZvRoot : public Corvel::Behaviour {
public:
  struct NManager {
    Corvel::Ref<HSceneManager> SceneManager;
    Corvel::Ref<HSoundManager> SoundManager;
    Corvel::Ref<HScene> Scene_Lobby;
    Corvel::Ref<HScene> Scene_MainGame;
  };

  struct NGameSetting {
    bool Sound = true;
    std::int32_t StartStage = 1;
    float GameSpeed = 1.0f;
    std::int32_t MaxLevelPerStage = 5;
    std::string StartScene = "ZvScene_Lobby";
    std::string BGMSoundName = "TestBGM";
    std::string StageDesertSoundName = "Stage_Desert_BGM";
    std::string StageSnowSoundName = "Stage_Snow_BGM";
    std::string StageForestSoundName = "Stage_Forest_BGM";
    std::string ButtonClickSoundName = "Click_4";
    std::string ButtonClickBackSoundName = "Click_Back";
    std::string GameClearSoundName = "Game_Clear";
    std::string GameFailSoundName = "Game_Fail";
    std::string GamePlayingSoundName = "Game_Playing";
    std::string CodingBlock = "CodingBlockDown";
  };

  struct NResourceSetting {};

  // The root, from its creation until it is gone.
  static ZvRoot* Instance() { return s_instance.Get(); }
  // The root's settings; without a root (a scene or window built on its
  // own) the defaults.
  static const NGameSetting& CurrentSetting();

  Corvel::Ref<Corvel::InputField> test;
  NManager Manager;
  NGameSetting GameSetting;
  NResourceSetting ResourceSetting;

  HScene* Scene_Lobby() const { return Manager.Scene_Lobby.Get(); }
  HScene* Scene_MainGame() const { return Manager.Scene_MainGame.Get(); }

  // Changes to "ZvScene_Lobby" (not awaited; a failure is logged), starts the
  // lobby music and plays the click.
  void ChangeToLobby();

  void Awake() override;
  void Start() override;

  // The lobby's scene name, which ChangeToLobby uses whatever StartScene says.
  static constexpr const char* kLobbySceneName = "ZvScene_Lobby";
  // Folders the framework loads windows and effects from.
  static constexpr const char* kGuiPath = "05. Gui/";
  static constexpr const char* kEffectPath = "07. Sound";

private:
  void ChangeScene(const std::string& sceneName);
  void PlayBGM(const std::string& name);

  static inline Corvel::Ref<ZvRoot> s_instance;
};

} // namespace Halvorn::Zarvo
