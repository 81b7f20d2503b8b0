#pragma once
// The game from the lobby on: the real lobby and main-game scenes made from
// their templates under a scene manager, the game root that changes between
// them, the main-game window the scene makes from "05. Gui/", the sound
// manager, and (from the lobby's fixture) the bundled platform server on a
// loopback port with an event system fed by the mouse. Frames are 1/60 s.
#include <string>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/execution/Pyx_RunSettings.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/sound/HSoundManager.h"
#include "game/ZvRoot.h"
#include "game/scene/ZvMainGameLayout.h"
#include "game/scene/ZvScene_MainGame.h"
#include "screens/lobby/LobbyFixture.h"
#include "screens/window/ZvGameWindowTypes.h"
#include "screens/window/ZvWindow_MainGame.h"

namespace ZarvoTest {

class GameWindowFixture : public LobbyFixture {
protected:
  using Window = Halvorn::Zarvo::ZvWindow_MainGame;
  using Scene = Halvorn::Zarvo::ZvScene_MainGame;
  using Data = Halvorn::Zarvo::ZvNetDataCenter;
  using State = Halvorn::Zarvo::eGameState;

  GameWindowFixture() {
    Pyx_DataFolder::Set(data.Path());
    Halvorn::Zarvo::RegisterGameWindowTypes();
    Pyx_RunSettings::Current() = Pyx_RunSettings{};
    Corvel::Time::SetTimeScale(1);
    Corvel::SceneObject* managerObject = Corvel::SceneObject::Create("SceneManager");
    managerObject->SetActive(false);
    Corvel::SceneObject* lobbyObject = Corvel::Resources::InstantiateTemplate("04. Scenes/ZvScene_Lobby", managerObject);
    if (lobbyObject) lobbyScene = lobbyObject->GetComponent<Halvorn::Zarvo::ZvScene_Lobby>();
    Corvel::SceneObject* mainObject = Corvel::Resources::InstantiateTemplate("04. Scenes/ZvScene_MainGame", managerObject);
    if (mainObject) mainGame = mainObject->GetComponent<Halvorn::HScene>();
    manager = managerObject->AddComponent<Halvorn::HSceneManager>();
    managerObject->SetActive(true);
    root = Corvel::SceneObject::Create("ZvRoot")->AddComponent<Halvorn::Zarvo::ZvRoot>();
    root->Manager.SceneManager = manager;
    root->Manager.SoundManager = sound;
    Step(2);
  }
  ~GameWindowFixture() override {
    Corvel::Time::SetTimeScale(1);
    Pyx_DataFolder::Set({});
  }

  // The sign-in panel on a canvas of its own, as the splash shows it.
  static Corvel::SceneObject* ShowSignInPanel() {
    Corvel::RectTransform* canvas = Corvel::RectTransform::Create("SignInCanvas");
    canvas->Owner()->AddComponent<Corvel::Canvas>()->SetSortingOrder(50);
    canvas->Owner()->AddComponent<Corvel::CanvasScaler>();
    canvas->Owner()->AddComponent<Corvel::GraphicRaycaster>();
    return Corvel::Resources::InstantiateTemplate("05. Gui/LogInPanel", canvas->Owner());
  }

  static Window* W() { return Window::Instance(); }
  static Scene* Game() { return Scene::Instance(); }
  static std::string TextOf(const Corvel::Ref<Corvel::Text>& label) { return PupilHand::TextOf(label); }
  static bool Shown(const Corvel::Ref<Corvel::SceneObject>& object) { return PupilHand::Shown(object); }
  static bool Shown(const Corvel::Ref<Corvel::Image>& image) { return PupilHand::Shown(image); }
  bool CurrentIs(const char* name) const { return manager->ActiveScene() && manager->ActiveScene()->Owner()->Name() == name; }

  // Switches to the main game at `stage`-`level` as the level popup does,
  // and steps until the level has loaded.
  void EnterLevel(int stage, int level) {
    if (CurrentIs(Scene::kSceneName)) ToLobby();
    Data::SetStage(stage);
    Data::SetGameLevel(level);
    Corvel::Task<bool> change = manager->ChangeScene(Scene::kSceneName);
    for (int i = 0; i < 10 && !change.IsDone(); ++i) Step();
    ASSERT_TRUE(change.IsDone() && change.Result());
    WaitForLevel();
  }
  void ToLobby() {
    Corvel::Task<bool> change = manager->ChangeScene("ZvScene_Lobby");
    for (int i = 0; i < 10 && !change.IsDone(); ++i) Step();
    ASSERT_TRUE(change.IsDone() && change.Result());
  }
  void WaitForLevel() { Hand().WaitForLevel(); }
  void StepSeconds(float seconds) { Hand().StepSeconds(seconds); }

  // ----- the pupil's hand on the window and the coding screen
  void Press(const std::string& path) { Hand().PressInGame(path); }
  void DragIntoProgram(const std::string& kind) { Hand().DragIntoProgram(kind); }
  void BuildForwardProgram(const std::string& tiles) { Hand().BuildForwardProgram(tiles); }
  void PressPlay() { Hand().PressPlay(); }
  void RunToEnd(float seconds = 30) { Hand().RunToEnd(seconds); }

  TempFolder data;
  Halvorn::Zarvo::ZvRoot* root = nullptr;
};

} // namespace ZarvoTest
