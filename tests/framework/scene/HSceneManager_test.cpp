// Scene switching under one manager: collecting the scenes, the start scene,
// the order of the hooks on a change, changes to the current scene or to an
// unknown name, same-named scenes and removal of the current scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "framework/scene/HScene.h"
#include "framework/scene/HSceneManager.h"
#include "support/FrameworkFixture.h"

namespace ZarvoTest {

// Scenes named after their classes, the way the game's are, recording their hooks.
class JournalScene : public Halvorn::HScene {
public:
  // One vector is shared by the scenes of a test, so it shows the order of hooks across scenes. It
  // is null until AddScene fills it in, hence the check in each hook.
  std::shared_ptr<std::vector<std::string>> journal;
  void OnEnable() override {
    // The base hook goes first, so an entry is written only once HScene has done its own part of
    // the change.
    HScene::OnEnable();
    if (journal) journal->push_back(Name() + ".OnEnable");
  }
  void OnDisable() override {
    HScene::OnDisable();
    if (journal) journal->push_back(Name() + ".OnDisable");
  }
};
// The class names repeat the object names because ChangeScene<T>() looks a scene up by the name of
// its class.
class ZvScene_Lobby : public JournalScene {};
class ZvScene_MainGame : public JournalScene {};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

class HSceneManagerTest : public FrameworkFixture {
protected:
  // The layout as a template would build it: the manager's object inactive
  // while its fields are filled, then activated, which creates the manager.
  void Build(bool withStart) {
    root = SceneObject::Create("Scenes");
    root->SetActive(false);
    lobby = AddScene<ZvScene_Lobby>("ZvScene_Lobby");
    mainGame = AddScene<ZvScene_MainGame>("ZvScene_MainGame");
    manager = root->AddComponent<HSceneManager>();
    // This must come before the activation below: the manager picks the scene to show as it is
    // created, and a scene set later would already have been hidden.
    if (withStart) manager->SetStartScene(lobby);
    root->SetActive(true);
  }
  template <class T>
  T* AddScene(const std::string& name) {
    // In Build and the twin test the root is inactive here, so AddComponent does not enable the
    // scene and the journal is in place before its first hook.
    auto* scene = SceneObject::Create(name, root)->AddComponent<T>();
    scene->journal = journal;
    return scene;
  }
  // Reads the object's own flag, which does not depend on whether its parents are active.
  bool Active(HScene* scene) const { return scene->Owner()->ActiveSelf(); }
  bool Change(std::string_view name, std::function<void()> changed = {}) {
    // The callback is moved into the manager. The task is expected to be done at once, which is
    // why the result can be read without stepping a frame.
    Task<bool> result = manager->ChangeScene(name, std::move(changed));
    EXPECT_TRUE(result.IsDone()) << "a change completes before it returns";
    return result.Result();
  }

  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
  SceneObject* root = nullptr;
  JournalScene* lobby = nullptr;
  JournalScene* mainGame = nullptr;
  HSceneManager* manager = nullptr;
};

TEST_F(HSceneManagerTest, CollectsTheScenesAndShowsTheStartSceneBeforeTheFirstFrame) {
  Build(true);
  EXPECT_EQ(HSceneManager::Instance(), manager);
  ASSERT_EQ(manager->Scenes().size(), 2u);
  // The lobby was added to the root first, and the scenes keep that order.
  EXPECT_EQ(manager->GetFirstScene(), lobby);
  EXPECT_EQ(manager->FindScene("ZvScene_MainGame"), mainGame);
  EXPECT_EQ(manager->StartScene(), lobby);
  // Checked before any Step: creating the manager is enough to show one scene and hide the other.
  EXPECT_TRUE(Active(lobby));
  EXPECT_FALSE(Active(mainGame));
  Step();
  EXPECT_EQ(HScene::Current(), lobby);
  EXPECT_EQ(manager->ActiveScene(), lobby);
}

TEST_F(HSceneManagerTest, WithoutAStartSceneEveryRegisteredSceneIsHidden) {
  Build(false);
  Step(2);
  EXPECT_FALSE(Active(lobby));
  EXPECT_FALSE(Active(mainGame));
  EXPECT_EQ(HScene::Current(), nullptr);
  // Neither scene recorded a hook, so both were hidden before the root's activation could enable
  // them.
  EXPECT_TRUE(journal->empty());
}

TEST_F(HSceneManagerTest, AChangeHidesTheOldSceneBeforeTheNewOneIsShown) {
  Build(true);
  Step();
  // Drops the entries from showing the start scene, so that the comparison below sees the change
  // alone.
  journal->clear();
  bool changed = false;
  EXPECT_TRUE(Change("ZvScene_MainGame", [&] {
    changed = true;
    journal->push_back("changed");
  }));
  EXPECT_TRUE(changed);
  EXPECT_FALSE(Active(lobby));
  EXPECT_TRUE(Active(mainGame));
  EXPECT_EQ(HScene::Current(), mainGame);
  // The callback comes last, so code in it can rely on the new scene being enabled and the old one
  // disabled.
  EXPECT_EQ(*journal, (std::vector<std::string>{"ZvScene_Lobby.OnDisable", "ZvScene_MainGame.OnEnable", "changed"}));
}

TEST_F(HSceneManagerTest, ChangingByTypeUsesTheClassName) {
  Build(true);
  Step();
  // The type stands for the text "ZvScene_MainGame", which matches the object's name given in
  // Build.
  Task<bool> result = manager->ChangeScene<ZvScene_MainGame>();
  EXPECT_TRUE(result.Result());
  EXPECT_EQ(HScene::Current(), mainGame);
}

TEST_F(HSceneManagerTest, ChangingToTheCurrentSceneReturnsFalseAndShowsItAgain) {
  Build(true);
  Step();
  lobby->Owner()->SetActive(false);  // hidden by other means; still current
  EXPECT_EQ(HScene::Current(), lobby);
  bool changed = false;
  // False here means that no change took place, not that the scene is hidden: the callback is
  // skipped, yet the object is activated again.
  EXPECT_FALSE(Change("ZvScene_Lobby", [&] { changed = true; }));
  EXPECT_FALSE(changed);
  EXPECT_TRUE(Active(lobby));
}

TEST_F(HSceneManagerTest, AnUnknownOrNullSceneIsLoggedAndChangesNothing) {
  Build(true);
  Step();
  // Removes messages logged during the build, so the list below holds only those of the two calls.
  log->Clear();
  EXPECT_FALSE(Change("ZvScene_Nowhere"));
  // A null pointer ends the same way as an unknown name: one "NULL scene" error, a false result
  // and the current scene left alone.
  EXPECT_FALSE(manager->ChangeScene(static_cast<HScene*>(nullptr)).Result());
  EXPECT_EQ(Messages(LogLevel::Error), (std::vector<std::string>{"NULL scene", "NULL scene"}));
  EXPECT_TRUE(Active(lobby));
  EXPECT_EQ(HScene::Current(), lobby);
}

TEST_F(HSceneManagerTest, OfTwoScenesWithOneNameOnlyTheLastRegisteredIsReachable) {
  root = SceneObject::Create("Scenes");
  root->SetActive(false);
  auto* first = AddScene<ZvScene_Lobby>("Twin");
  auto* second = AddScene<ZvScene_MainGame>("Twin");
  manager = root->AddComponent<HSceneManager>();
  root->SetActive(true);
  // Scenes are kept by name, so the second twin takes the first one's entry and two objects leave
  // one registered scene.
  EXPECT_EQ(manager->Scenes().size(), 1u);
  EXPECT_EQ(manager->FindScene("Twin"), second);
  // The first twin, left as authored, enabled itself and became current.
  EXPECT_EQ(HScene::Current(), first);
  // The second twin is registered and there is no start scene, so it is hidden. The first has lost
  // its entry and is passed over when scenes are hidden.
  EXPECT_FALSE(Active(second));
  // The scene to hide is the current one, whether or not it is registered, so the first twin is
  // switched off here.
  EXPECT_TRUE(Change("Twin"));
  EXPECT_TRUE(Active(second));
  EXPECT_FALSE(Active(first));
  EXPECT_EQ(HScene::Current(), second);
}

TEST_F(HSceneManagerTest, InactiveScenesDeepInTheTreeAreCollectedToo) {
  root = SceneObject::Create("Scenes");
  SceneObject* shelf = SceneObject::Create("Shelf", root);
  shelf->SetActive(false);
  auto* deep = SceneObject::Create("ZvScene_Lobby", shelf)->AddComponent<ZvScene_Lobby>();
  // The root is active this time, so the manager is created within this call. It has to search
  // below the inactive shelf to find the scene.
  manager = root->AddComponent<HSceneManager>();
  EXPECT_EQ(manager->FindScene("ZvScene_Lobby"), deep);
}

TEST_F(HSceneManagerTest, AfterTheCurrentSceneIsRemovedTheNextChangeHasNothingToHide) {
  Build(true);
  Step();
  // The name is forgotten at once, but the object lives until the end of the frame; only after
  // that Step is the current scene null.
  manager->RemoveScene(lobby);
  EXPECT_EQ(manager->FindScene("ZvScene_Lobby"), nullptr);
  Step();  // the scene object is torn down at the end of the frame
  EXPECT_EQ(HScene::Current(), nullptr);
  journal->clear();
  EXPECT_TRUE(Change("ZvScene_MainGame"));
  // There is no OnDisable entry, because no current scene was left to hide.
  EXPECT_EQ(*journal, (std::vector<std::string>{"ZvScene_MainGame.OnEnable"}));
  manager->RemoveScene(nullptr);
}

TEST_F(HSceneManagerTest, AddingASceneUnderATakenNameReplacesIt) {
  Build(false);
  // This scene is made outside the manager's tree and has no journal, so it is known to the
  // manager only through AddScene.
  auto* stray = SceneObject::Create("ZvScene_Lobby")->AddComponent<ZvScene_Lobby>();
  manager->AddScene(stray);
  EXPECT_EQ(manager->FindScene("ZvScene_Lobby"), stray);
  EXPECT_EQ(manager->GetFirstScene(), stray);  // its place in the order stays
  EXPECT_EQ(manager->Scenes().size(), 2u);
}

// ----- group objects

TEST_F(HSceneManagerTest, GroupObjectsHoldASceneRunTimeObjects) {
  Build(true);
  Step();
  // With the scene at x = 10, an offset picked up from the new parent would show in dino's
  // Position(), which still reads (1, 0, 2) after attaching.
  lobby->Owner()->GetTransform()->SetPosition({10, 0, 0});
  SceneObject* units = lobby->AddGroupGameObject("Units");
  EXPECT_EQ(units->Parent(), lobby->Owner());
  EXPECT_EQ(lobby->GetGroupGameObject("Units"), units);
  EXPECT_EQ(lobby->GetGroupGameObject("Items"), nullptr);

  SceneObject* dino = SceneObject::Create("Dino");
  dino->GetTransform()->SetPosition({1, 0, 2});
  lobby->AttachToGroup("Units", dino);
  EXPECT_EQ(dino->Parent(), units);
  EXPECT_EQ(dino->GetTransform()->Position(), (Vector3{1, 0, 2}));

  // A second group with the same name is a new object that takes over the name. Both objects
  // remain children of the scene, so the count is 2.
  SceneObject* replacement = lobby->AddGroupGameObject("Units");
  EXPECT_EQ(lobby->GetGroupGameObject("Units"), replacement);
  EXPECT_EQ(lobby->Owner()->ChildCount(), 2);  // the old group stays in the scene

  // Destroys the groups still known by name. The name is gone at once and the replacement at the
  // end of the frame, so the child count goes from 2 to 1.
  lobby->ClearGroups();
  EXPECT_EQ(lobby->GetGroupGameObject("Units"), nullptr);
  EXPECT_FALSE(replacement->IsTornDown());  // destroyed at the end of the frame
  Step();
  EXPECT_EQ(lobby->Owner()->ChildCount(), 1);  // only the forgotten old group is left
  EXPECT_EQ(lobby->Owner()->GetChild(0), units);
}

TEST_F(HSceneManagerTest, AttachingToAMissingGroupIsLoggedAndMovesNothing) {
  Build(true);
  SceneObject* dino = SceneObject::Create("Dino");
  // There is no group of that name, so the object keeps its null parent and one error is logged.
  lobby->AttachToGroup("Units", dino);
  EXPECT_EQ(dino->Parent(), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error), 1u);
}

} // namespace
