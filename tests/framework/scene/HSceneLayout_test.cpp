// A scene layout loaded from a template: the manager's authored start scene
// is set before the manager is created, so only the other scenes are hidden.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/resources/Template.h"
#include "framework/object/HFrameworkTypes.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "framework/schedule/HEventTimer.h"
#include "support/FrameworkFixture.h"

namespace ZarvoTest {

// Two empty classes, so that each scene in the layout has its own type name; all behaviour comes
// from HScene.
class FwLayoutLobby : public Halvorn::HScene {};
class FwLayoutMainGame : public Halvorn::HScene {};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

class HSceneLayoutTest : public FrameworkFixture {
protected:
  // The layout names its component types as text, so they must be registered before it is
  // instantiated. The framework's types go first, ahead of the two scenes that name HScene as
  // their base.
  static void SetUpTestSuite() {
    RegisterFrameworkTypes();
    RegisterFrameworkTypes();  // a second call changes nothing
    TypeRegistry::Instance().Register<FwLayoutLobby>("FwLayoutLobby").Base<HScene>();
    TypeRegistry::Instance().Register<FwLayoutMainGame>("FwLayoutMainGame").Base<HScene>();
  }
};

// _startScene refers to the child's "id", not its name, and that child comes later in the text, so
// the reference points forward. The timer's two fields replace its defaults.
const char* kLayout = R"({
  "name": "Scenes",
  "components": [{"type": "HSceneManager", "fields": {"_startScene": "main"}}],
  "children": [
    {"name": "ZvScene_Lobby", "components": [{"type": "FwLayoutLobby"}]},
    {"name": "ZvScene_MainGame", "id": "main", "components": [
      {"type": "FwLayoutMainGame"},
      {"type": "HEventTimer", "fields": {"Duration": 0.5, "EventName": "Opened"}}
    ]}
  ]
})";

TEST_F(HSceneLayoutTest, TheAuthoredStartSceneIsShownAndTheOthersHidden) {
  auto layout = Template::ParseText(kLayout, "Scenes.json");
  ASSERT_TRUE(layout.has_value());
  SceneObject* root = layout->Instantiate();
  auto* manager = root->GetComponent<HSceneManager>();
  ASSERT_NE(manager, nullptr);
  SceneObject* lobby = root->FindChild("ZvScene_Lobby");
  SceneObject* mainGame = root->FindChild("ZvScene_MainGame");
  EXPECT_EQ(manager->StartScene(), mainGame->GetComponent<HScene>());
  // Checked before a single step: the lobby is already hidden when Instantiate returns. With no
  // start scene set by then, the manager couldn't tell which scene to spare.
  EXPECT_FALSE(lobby->ActiveSelf());
  EXPECT_TRUE(mainGame->ActiveSelf());
  auto* timer = mainGame->GetComponent<HEventTimer>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->Duration, 0.5f);
  EXPECT_EQ(timer->EventName, "Opened");
  // The current scene is read after one frame, unlike the checks above.
  Step();
  EXPECT_EQ(HScene::Current(), mainGame->GetComponent<HScene>());
}

} // namespace
