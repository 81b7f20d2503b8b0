#pragma once
// The real lobby as the game builds it: a scene manager with the lobby scene
// made from its template (which makes its window from "05. Gui/") and a
// main-game scene beside it, an event system fed by the mouse through Input,
// a star manager, and the bundled platform server in-process on a free
// loopback port with its database in a temporary folder.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "framework/scene/HSceneManager.h"
#include "framework/sound/HSoundManager.h"
#include "framework/window/WindowFixture.h"
#include "net/NetFixture.h"
#include "net/NetworkManager.h"
#include "net/StarActiveManager.h"
#include "net/StarDataManager.h"
#include "screens/PupilHand.h"
#include "screens/lobby/ZvLobbyTypes.h"
#include "screens/lobby/ZvScene_Lobby.h"
#include "screens/lobby/ZvWindow_Lobby.h"
#include "session/ZvNetDataCenter.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"
#include "support/TestPlatformServer.h"

namespace ZarvoTest {

class LobbyFixture : public WindowFixture {
protected:
  using Lobby = Halvorn::Zarvo::ZvWindow_Lobby;
  using Popup = Halvorn::Zarvo::ePopupType;

  LobbyFixture() {
    Corvel::Screen::SetSize(1920, 1080);
    Halvorn::Zarvo::RegisterLobbyTypes();
    NetworkManager::ResetSession();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    server.ConfigureNetwork();
    MakeEventSystem();
    // Effects load from the game's own sound folder, as the root sets it up.
    Halvorn::HSoundManager::EffectBasePath = "07. Sound";
    sound = Corvel::SceneObject::Create("SoundManager")->AddComponent<Halvorn::HSoundManager>();
    stars = Corvel::SceneObject::Create("StarDataManager")->AddComponent<StarDataManager>();
  }
  ~LobbyFixture() override {
    Halvorn::HSoundManager::EffectBasePath = ".";
    server.Stop();
    NetworkManager::ResetSession();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
  }

  // The scene manager with the lobby (the start scene) and the main game.
  void BuildScenes(const std::string& lobbyTemplate = "04. Scenes/ZvScene_Lobby") {
    Corvel::SceneObject* managerObject = Corvel::SceneObject::Create("SceneManager");
    managerObject->SetActive(false);
    Corvel::SceneObject* lobbyObject = Corvel::Resources::InstantiateTemplate(lobbyTemplate, managerObject);
    if (lobbyObject) lobbyScene = lobbyObject->GetComponent<Halvorn::Zarvo::ZvScene_Lobby>();
    Corvel::SceneObject* mainObject = Corvel::SceneObject::Create("ZvScene_MainGame");
    mainObject->GetTransform()->SetParent(managerObject->GetTransform());
    mainGame = mainObject->AddComponent<Halvorn::HScene>();
    manager = managerObject->AddComponent<Halvorn::HSceneManager>();
    if (lobbyScene) manager->SetStartScene(lobbyScene);
    managerObject->SetActive(true);
    Step(2);
  }

  PupilHand Hand() { return PupilHand(*world); }
  // Steps until no transfer is out and the answers' follow-ups ran too.
  void Settle() { Hand().Settle(); }

  // Signs in over HTTP as the sign-in panel does: a pupil of the platform,
  // or the guest account. The lobby then still has to ask for the user info.
  void SignIn(bool guest = false, const std::string& loginId = "pupil01") {
    auto* panel = Corvel::SceneObject::Create("LogInPanel")->AddComponent<RecordingLogInPanel>();
    panel->loginId = loginId;
    if (!guest) {
      ASSERT_EQ(server.Store().AddPupil(loginId, 1, panel->password), ZarvoPlatform::AddPupilResult::Added);
    }
    NetworkManager::AndroidLogin(guest);
    Settle();
    ASSERT_FALSE(NetworkManager::uuid.empty());
    ASSERT_FALSE(NetworkManager::isLogin);
  }
  std::int64_t UserNo(const std::string& loginId = "pupil01") { return server.Store().FindPupil(loginId)->userNo; }

  Lobby* Window() const { return Lobby::Instance(); }
  Corvel::SceneObject* Find(const std::string& path) const { return PupilHand::FindInLobby(path); }
  void ClickPath(const std::string& path) { Hand().ClickInLobby(path); }
  // The one popup showing, as its index, or -1 when none or more than one shows.
  int ShownPopup() const { return PupilHand::ShownPopup(); }
  // The picture names of the level popup's fifteen stars, "On" or "Off" each.
  std::string StarRows() const { return PupilHand::StarRows(); }

  // The effects sounding now, by clip name, oldest first.
  std::vector<std::string> SoundingEffects() const {
    std::vector<std::string> names;
    for (Corvel::AudioSource* source : sound->GetComponents<Corvel::AudioSource>()) {
      for (const Corvel::AudioOneShot& shot : source->OneShots()) names.push_back(shot.clip ? shot.clip->Name() : "");
    }
    return names;
  }

  TempFolder folder;
  Halvorn::HSoundManager* sound = nullptr;
  TestPlatformServer server;
  StarDataManager* stars = nullptr;
  Halvorn::HSceneManager* manager = nullptr;
  Halvorn::Zarvo::ZvScene_Lobby* lobbyScene = nullptr;
  Halvorn::HScene* mainGame = nullptr;
};

} // namespace ZarvoTest
