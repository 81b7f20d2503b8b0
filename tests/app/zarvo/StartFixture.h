#pragma once
// A fresh session, the game started as zarvo starts it (the bundled server
// in this process, its database in a temporary folder), and the pointer
// driven through Input and frame steps.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/zarvo/GameStart.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/scene/HScene.h"
#include "game/ZvNetDataCenter.h"
#include "game/ZvRoot.h"
#include "net/NetworkManager.h"
#include "support/Pointer.h"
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
    return start->Begin(uuid, scene);
  }
  // Steps through the splash until the main scene's root has started.
  bool ReachMainScene() {
    return StepUntil(*world, [] { return Halvorn::Zarvo::ZvRoot::Instance() && Halvorn::HScene::Current(); }) >= 0;
  }
  void Settle() {
    do {
      ASSERT_GE(StepUntil(*world, [] { return Corvel::Http::Pending() == 0; }), 0);
      Step(3);
    } while (Corvel::Http::Pending() > 0);
  }

  void ClickOn(const Corvel::SceneObject* object) { ZarvoTest::ClickOn(*world, object); }

  TempFolder folder;
  std::unique_ptr<ZarvoApp::GameStart> start;
};

} // namespace ZarvoTest
