// Scene singletons: found in the scene, or created on an object named after
// the class that survives engine scene loads; several found is an error that
// takes the first; none while the application quits.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "framework/schedule/HSingleton.h"
#include "support/FrameworkFixture.h"

namespace ZarvoTest {

// FwManager adds nothing to the base, so whatever the tests see on it is HSingleton's own work.
// Passing the class to its own base lets Instance() hand back an FwManager pointer without a cast.
class FwManager : public Halvorn::HSingleton<FwManager> {};

// Asks for its own instance while it is being created.
class FwSelfAsking : public Halvorn::HSingleton<FwSelfAsking> {
public:
  // The lookup made here must find the component that is still being created. If it did not, it
  // would create another one, whose Awake would ask in turn.
  void Awake() override { seenInAwake = Instance(); }
  FwSelfAsking* seenInAwake = nullptr;
};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

using HSingletonTest = FrameworkFixture;

TEST_F(HSingletonTest, CreatesAPersistentObjectNamedAfterTheClass) {
  FwManager* manager = HSingleton<FwManager>::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->Owner()->Name(), "ZarvoTest.FwManager");
  EXPECT_TRUE(manager->Owner()->IsPersistent());
  EXPECT_EQ(HSingleton<FwManager>::Instance(), manager);
  // A scene object that is not persistent goes away here, so the same pointer afterwards shows
  // that the manager was carried over and not made again.
  world->ReplaceSceneNow();
  EXPECT_EQ(HSingleton<FwManager>::Instance(), manager);
  EXPECT_EQ(world->FindObjectsOfType<FwManager>().size(), 1u);
}

TEST_F(HSingletonTest, TakesTheOneAlreadyInTheScene) {
  auto* placed = SceneObject::Create("Windows")->AddComponent<FwManager>();
  EXPECT_EQ(HSingleton<FwManager>::Instance(), placed);
  // A component that is found keeps its object as it was. It is not made persistent, and no object
  // of the class name appears beside it.
  EXPECT_FALSE(placed->Owner()->IsPersistent());
  EXPECT_EQ(world->Find("ZarvoTest.FwManager"), nullptr);
}

TEST_F(HSingletonTest, SeveralInTheSceneIsAnErrorAndTheFirstWins) {
  auto* first = SceneObject::Create("one")->AddComponent<FwManager>();
  SceneObject::Create("two")->AddComponent<FwManager>();
  EXPECT_EQ(HSingleton<FwManager>::Instance(), first);
  // The message has the bare class name, while the created object is named with its namespace in
  // front.
  EXPECT_EQ(Messages(LogLevel::Error), (std::vector<std::string>{"There is more than one FwManager in the scene."}));
}

TEST_F(HSingletonTest, AnInactiveOneIsNotFound) {
  SceneObject* hidden = SceneObject::Create("hidden");
  auto* inactive = hidden->AddComponent<FwManager>();
  hidden->SetActive(false);
  FwManager* manager = HSingleton<FwManager>::Instance();
  // The lookup passes over the inactive component, so two FwManager components exist from here on,
  // the hidden one and the one just made.
  EXPECT_NE(manager, inactive);
  EXPECT_EQ(manager->Owner()->Name(), "ZarvoTest.FwManager");
}

TEST_F(HSingletonTest, AnObjectOfTheClassNameGetsTheComponent) {
  SceneObject* named = SceneObject::Create("ZarvoTest.FwManager");
  FwManager* manager = HSingleton<FwManager>::Instance();
  EXPECT_EQ(manager->Owner(), named);
  // Unlike a component that was already placed, an object reused for its name is made persistent.
  EXPECT_TRUE(named->IsPersistent());
}

TEST_F(HSingletonTest, AskingDuringItsOwnCreationFindsItself) {
  FwSelfAsking* made = HSingleton<FwSelfAsking>::Instance();
  EXPECT_EQ(made->seenInAwake, made);
  EXPECT_EQ(world->FindObjectsOfType<FwSelfAsking>().size(), 1u);
}

TEST_F(HSingletonTest, ADestroyedInstanceIsLookedForAgain) {
  FwManager* first = HSingleton<FwManager>::Instance();
  world->DestroyImmediate(first->Owner());
  // The new pointer is not compared with the old one, because an allocator may hand out the same
  // address again. The count of one is the proof.
  FwManager* second = HSingleton<FwManager>::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(world->FindObjectsOfType<FwManager>().size(), 1u);
}

TEST_F(HSingletonTest, NullWhileTheApplicationQuitsAndNothingIsCreated) {
  FwManager* manager = HSingleton<FwManager>::Instance();  // alive, so it hears the quit
  world->Quit();
  EXPECT_EQ(HSingleton<FwManager>::Instance(), nullptr);
  world->DestroyImmediate(manager->Owner());
  // Counted after the destruction, so that only an object made by the next Instance() call could
  // change it.
  const std::size_t objects = world->ObjectCount();
  EXPECT_EQ(HSingleton<FwManager>::Instance(), nullptr);
  EXPECT_EQ(world->ObjectCount(), objects);
}

// The flag belongs to the run that quit: a fresh world is a fresh run.
TEST_F(HSingletonTest, ANewWorldAfterAQuitHasSingletonsAgain) {
  HSingleton<FwManager>::Instance();
  world->Quit();
  // Without this check the last expectation would also hold if quitting had never blocked the
  // singleton.
  ASSERT_EQ(HSingleton<FwManager>::Instance(), nullptr);
  // The old world is destroyed first. Assigning the new one directly would construct it while the
  // old one is still alive.
  world.reset();
  world = std::make_unique<World>();
  EXPECT_NE(HSingleton<FwManager>::Instance(), nullptr);
}

} // namespace
