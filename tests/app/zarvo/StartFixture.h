#pragma once
// A fresh session, the game started as zarvo starts it (the bundled server
// in this process, its database in a temporary folder), the pointer driven
// through Input and frame steps, and the sign-in panel pressed as a pupil
// presses it: the guest button, or an id and a password typed into its
// fields and the sign-in button.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/zarvo/GameStart.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/scene/HScene.h"
#include "game/ZvRoot.h"
#include "net/LogInPanel.h"
#include "net/NetworkManager.h"
#include "screens/PupilHand.h"
#include "session/ZvNetDataCenter.h"
#include "support/StepUntil.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

class StartFixture : public WorldFixture {
protected:
  StartFixture() {
    Corvel::Screen::Reset();
    Corvel::Input::Reset();
    Corvel::Time::SetTimeScale(1);
    NetworkManager::ResetSession();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    Halvorn::HScene::SetCurrent(nullptr);
  }
  ~StartFixture() override {
    world.reset();
    if (start) start->End();
    NetworkManager::ResetSession();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    Corvel::Input::Reset();
    Corvel::Screen::Reset();
  }

  bool Begin(const std::optional<std::string>& uuid = std::nullopt, const char* scene = ZarvoApp::GameStart::kSplashScene,
             ZarvoApp::ZarvoSettings settings = {}) {
    start = std::make_unique<ZarvoApp::GameStart>(std::move(settings), (folder.Path() / "platform.sqlite3").string());
    if (linkCode) start->HandOverLinkCode(*linkCode);
    return start->Begin(uuid, scene);
  }
  // Steps through the splash until the main scene's root has started.
  // The main scene is up once the root has a scene; one frame more lets the
  // copies of the persistent managers that stood down be gone.
  bool ReachMainScene() {
    const bool reached =
        StepUntil(*world, [] { return Halvorn::Zarvo::ZvRoot::Instance() && Halvorn::HScene::Current(); }) >= 0;
    world->Step();
    return reached;
  }
  PupilHand Hand() { return PupilHand(*world); }
  void Settle() { Hand().Settle(); }
  void ClickOn(const Corvel::SceneObject* object) { Hand().ClickOn(object); }

  LogInPanel* Panel() const { return world->FindObjectOfType<LogInPanel>(Corvel::IncludeInactive::Yes); }
  // The panel's guest button, and the platform's answer.
  void SignInAsGuest() {
    ASSERT_NE(Panel(), nullptr);
    ClickOn(Panel()->guestButton->Owner());
    Settle();
  }
  // The pupil's id and password typed into the panel, then its sign-in
  // button, and the platform's answer.
  void SignInAs(const std::string& loginId, const std::string& password) {
    ASSERT_NE(Panel(), nullptr);
    Hand().TypeInto(Panel()->idInput->Owner(), loginId);
    Hand().TypeInto(Panel()->passwordInput->Owner(), password);
    ClickOn(Panel()->loginButton->Owner());
    Settle();
  }

  TempFolder folder;
  std::unique_ptr<ZarvoApp::GameStart> start;
  // A launcher's one-time code for the next Begin.
  std::optional<std::string> linkCode;
};

} // namespace ZarvoTest
