#pragma once
// The shipped sign-in panel ("05. Gui/LogInPanel") on a 1920 × 1080 canvas
// with an event system, against the bundled platform server running in this
// process on a free loopback port with its database in a temporary folder.
// The pointer and the keyboard go through Input and frame steps, as on the
// desktop.
#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "net/LogInPanel.h"
#include "net/NetFixture.h"
#include "net/NetTypes.h"
#include "server/PlatformServer.h"
#include "support/Pointer.h"
#include "support/TempFolder.h"

namespace ZarvoTest {

class SignInFixture : public NetFixture {
protected:
  SignInFixture() {
    Corvel::Screen::Reset();
    Corvel::Input::Reset();
    RegisterNetTypes();
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder.Path() / "platform.sqlite3").string();
    options.guest = {"guest", "guest-pw-setting"};
    server = std::make_unique<ZarvoPlatform::PlatformServer>(options);
    const auto started = server->Start();
    EXPECT_TRUE(started.ok) << started.error;
    Configure(server->BaseUrl());
    Corvel::RectTransform* rect = Corvel::RectTransform::Create("SignInCanvas");
    rect->Owner()->AddComponent<Corvel::Canvas>();
    rect->Owner()->AddComponent<Corvel::CanvasScaler>();
    rect->Owner()->AddComponent<Corvel::GraphicRaycaster>();
    Corvel::SceneObject::Create("EventSystem")->AddComponent<Corvel::EventSystem>();
    Corvel::SceneObject* built = Corvel::Resources::InstantiateTemplate("05. Gui/LogInPanel", rect->Owner());
    panel = built ? built->GetComponent<LogInPanel>() : nullptr;
    Step();
  }
  ~SignInFixture() override {
    server->Stop();
    Corvel::Input::Reset();
  }

  // ----- the pointer and the keyboard, a frame per step
  void ClickOn(const Corvel::SceneObject* object) { ZarvoTest::ClickOn(*world, object); }
  void Type(const Corvel::SceneObject* field, const std::string& text) {
    ClickOn(field);
    Corvel::Input::QueueText(text);
    Step();
  }

  TempFolder folder;
  std::unique_ptr<ZarvoPlatform::PlatformServer> server;
  LogInPanel* panel = nullptr;
};

} // namespace ZarvoTest
