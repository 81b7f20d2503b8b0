// Deferred destruction, Ref expiry, exceptions in hooks, engine scene changes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/Probe.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Checks when destruction really happens in a running world. Destroy leaves an object or component
// in place until the end of the next Step, while DestroyImmediate tears it down before returning,
// even in the middle of an update walk. The other tests cover what else a frame has to get
// through: a hook that throws, a scene replacement and quitting. They work on the world and log of
// the fixture, and where order matters they compare what the probes wrote to a shared journal.
class DestructionTest : public WorldFixture {};

TEST_F(DestructionTest, DestroyedObjectStaysFindableUntilTheEndOfTheFrame) {
  auto* a = SceneObject::Create("a");
  SceneObject::Create("child", a);
  Ref<SceneObject> ref(a);
  // Only the parent is destroyed, yet after one Step the count falls from 2 to 0, because the
  // child goes with it.
  Destroy(a);
  EXPECT_EQ(world->Find("a"), a);
  EXPECT_EQ(world->ObjectCount(), 2u);
  EXPECT_TRUE(ref);
  Step();
  EXPECT_EQ(world->Find("a"), nullptr);
  EXPECT_EQ(world->ObjectCount(), 0u);
  EXPECT_FALSE(ref);
}

TEST_F(DestructionTest, RefsToComponentsAndInterfacesExpireWithTheirObject) {
  struct Speaker {
    virtual ~Speaker() = default;
    virtual int Say() = 0;
  };
  struct Parrot : Behaviour, Speaker {
    int Say() override { return 7; }
  };
  auto* a = SceneObject::Create("a");
  // Speaker has no tie to Behaviour, so this Ref must notice the death of the Parrot through an
  // unrelated base class.
  Ref<Speaker> speaker(a->AddComponent<Parrot>());
  Ref<Transform> transform(a->GetTransform());
  ASSERT_TRUE(speaker);
  EXPECT_EQ(speaker->Say(), 7);
  DestroyImmediate(a);
  EXPECT_FALSE(speaker);
  EXPECT_FALSE(transform);
  EXPECT_EQ(speaker, nullptr);
}

TEST_F(DestructionTest, DestroyingOnlyAComponentKeepsItsObject) {
  auto journal = std::make_shared<Journal>();
  auto* a = SceneObject::Create("a");
  auto* probe = a->AddComponent<Probe>(journal);
  Destroy(probe);
  EXPECT_EQ(a->GetComponent<Probe>(), probe);
  Step();
  EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(world->Find("a"), a);
  EXPECT_EQ(journal->back(), "a.OnDestroy");
}

TEST_F(DestructionTest, DestroyImmediateDuringAnUpdateSkipsTheVictimSafely) {
  auto journal = std::make_shared<Journal>();
  auto* killer = SceneObject::Create("killer")->AddComponent<Probe>(journal);
  auto* victim = SceneObject::Create("victim");
  victim->AddComponent<Probe>(journal);
  Step();
  // Drops the entries of the first frame, so the exact comparison below covers the second frame
  // only.
  journal->clear();
  // The victim comes later in this frame's update walk than its killer.
  killer->onUpdate = [victim](Probe& self) {
    DestroyImmediate(victim);
    self.onUpdate = nullptr;
  };
  Step();
  EXPECT_EQ(*journal, (Journal{"killer.Update", "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(DestructionTest, AThrowingHookIsLoggedWithTheObjectAndTheFrameGoesOn) {
  struct Thrower : Behaviour {
    void Update() override { throw std::runtime_error("boom"); }
  };
  auto journal = std::make_shared<Journal>();
  SceneObject::Create("bad")->AddComponent<Thrower>();
  // Created after "bad", so its update comes later in the walk; its entry being last shows that
  // the walk went on past the exception.
  SceneObject::Create("good")->AddComponent<Probe>(journal);
  Step();
  EXPECT_TRUE(log->Contains("'bad'"));
  EXPECT_TRUE(log->Contains("boom"));
  EXPECT_EQ(journal->back(), "good.Update");
}

TEST_F(DestructionTest, PersistentObjectsSurviveASceneReplacement) {
  auto* keeper = SceneObject::Create("keeper");
  auto* keeperChild = SceneObject::Create("inner", keeper);
  world->MarkPersistent(keeperChild);  // marks its root
  SceneObject::Create("level");
  bool built = false;
  // The callback runs inside the Step below, after this call has returned, so what it captures by
  // reference must live until then. The "lobby" it creates is not swept away with the old scene.
  world->ReplaceScene([&] {
    SceneObject::Create("lobby");
    built = true;
  });
  EXPECT_NE(world->Find("level"), nullptr);  // replaced only at the end of the frame
  Step();
  EXPECT_TRUE(built);
  EXPECT_EQ(world->Find("level"), nullptr);
  EXPECT_NE(world->Find("lobby"), nullptr);
  EXPECT_EQ(world->Find("keeper/inner"), keeperChild);
}

TEST_F(DestructionTest, QuitTellsEveryBehaviour) {
  struct Quitter : Behaviour {
    bool* told = nullptr;
    void OnApplicationQuit() override { *told = true; }
  };
  bool told = false;
  // The hook writes through this pointer, which is null by default, so it has to be set before
  // Quit.
  SceneObject::Create("q")->AddComponent<Quitter>()->told = &told;
  world->Quit();
  EXPECT_TRUE(told);
  EXPECT_TRUE(world->IsQuitting());
}

} // namespace
