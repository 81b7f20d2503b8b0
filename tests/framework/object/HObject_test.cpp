// The scene-object base: ids, the log tag, rotation shortcuts, event
// registration with automatic removal on disable and on destroy, and delayed
// calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "framework/event/HEventHandler.h"
#include "framework/object/HObject.h"
#include "framework/object/HUtil.h"
#include "support/FrameworkFixture.h"

namespace ZarvoTest {

// Named like the game's map unit, for the log tag.
class ZvMapUnit : public Halvorn::HObject {};

// Registers its handlers when enabled, the way the game's objects do.
class FwListener : public Halvorn::HObject {
public:
  // Belongs to the fixture and must be set before a handler runs, since Heard and HeardInt do not
  // check it.
  std::vector<std::string>* journal = nullptr;
  std::string label;
  // Runs on every enable, after the base class has done its part, so a registration made here
  // comes back after each disable.
  std::function<void(FwListener&)> onEnable;

  void OnEnable() override {
    HObject::OnEnable();
    if (onEnable) onEnable(*this);
  }
  void Heard() { journal->push_back(label); }
  void HeardInt(int v) { journal->push_back(label + ":" + std::to_string(v)); }
};

} // namespace ZarvoTest

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

constexpr float kAngleTolerance = 1e-3f;

class HObjectTest : public FrameworkFixture {
protected:
  // Adding a component to an active object would run OnEnable before the fields are filled. So the
  // object is switched off, the listener set up, and the old state restored, which is when
  // onEnable first runs. The switch also disables and enables the components already on the
  // object, which drops their registrations that end with a disable. Tests with two listeners on
  // one object therefore add both before registering anything.
  FwListener* AddListener(SceneObject* on, std::string label, std::function<void(FwListener&)> onEnable = {}) {
    bool wasActive = on->ActiveSelf();
    on->SetActive(false);
    auto* l = on->AddComponent<FwListener>();
    l->journal = &journal;
    l->label = std::move(label);
    l->onEnable = std::move(onEnable);
    on->SetActive(wasActive);
    return l;
  }
  void FireAll(SceneObject* obj) {
    HEventHandler::ExecuteEvent(obj, "A");
    HEventHandler::ExecuteEvent("B");
  }

  // Labels in the order the handlers ran; the tests compare or clear it as a whole.
  std::vector<std::string> journal;
};

// ----- ids and tags

TEST_F(HObjectTest, IdsCountUpFromOneAcrossAllCallers) {
  // The counter is static and other objects draw from it too, so the test starts it at a known
  // value. The objects take 1 and 3, the direct call in between takes 2.
  HUtil::SetUniqueIndex(0);
  auto* first = SceneObject::Create("first")->AddComponent<ZvMapUnit>();
  EXPECT_EQ(first->Guid(), 1);
  EXPECT_EQ(HUtil::CreateUniqueId(), 2);
  auto* third = SceneObject::Create("third")->AddComponent<ZvMapUnit>();
  EXPECT_EQ(third->Guid(), 3);
  EXPECT_EQ(third->EntityGuid(), 3);
  third->SetEntityGuid(40);
  EXPECT_EQ(third->Guid(), 40);
  // The 32-bit counter is a separate one.
  HUtil::SetUniqueIndex32(0);
  EXPECT_EQ(HUtil::CreateUniqueId32(), 1);
  // Still the next in line: neither setting an id of 40 by hand nor the 32-bit counter moved this
  // one.
  EXPECT_EQ(HUtil::CreateUniqueId(), 4);
}

TEST_F(HObjectTest, TheLogTagIsTheShortClassNameUntilSet) {
  auto* unit = SceneObject::Create("unit")->AddComponent<ZvMapUnit>();
  // The namespace is left out of the tag.
  EXPECT_EQ(unit->LogTag(), "ZvMapUnit");
  unit->SetLogTag("Dino");
  EXPECT_EQ(unit->LogTag(), "Dino");
}

TEST_F(HObjectTest, NameAndLayerAreTheSceneObjects) {
  SceneObject* obj = SceneObject::Create("before");
  auto* unit = obj->AddComponent<ZvMapUnit>();
  unit->SetName("after");
  unit->SetLayer(5);
  EXPECT_EQ(obj->Name(), "after");
  EXPECT_EQ(obj->Layer(), 5);
  EXPECT_FALSE(unit->IsEntity());
  EXPECT_EQ(unit->ParentTransform(), nullptr);
}

// ----- rotations

TEST_F(HObjectTest, RotationYReadsInZeroTo360) {
  auto* unit = SceneObject::Create("unit")->AddComponent<ZvMapUnit>();
  unit->SetRotation(Quaternion::Euler(0, -90, 0));
  EXPECT_NEAR(unit->RotationY(), 270.0f, kAngleTolerance);
  EXPECT_NEAR(unit->LocalRotationY(), 270.0f, kAngleTolerance);
}

TEST_F(HObjectTest, WritingTheYAngleDropsAnyTilt) {
  auto* unit = SceneObject::Create("unit")->AddComponent<ZvMapUnit>();
  unit->SetLocalRotation(Quaternion::Euler(30, 10, 20));
  // Replaces the whole rotation instead of changing one angle, so the tilts of 30 and 20 are lost
  // and (0, 45, 0) remains.
  unit->SetLocalRotationY(45);
  Vector3 euler = unit->LocalRotation().EulerAngles();
  EXPECT_NEAR(euler.x, 0.0f, kAngleTolerance);
  EXPECT_NEAR(euler.y, 45.0f, kAngleTolerance);
  EXPECT_NEAR(euler.z, 0.0f, kAngleTolerance);
  unit->SetRotation(Quaternion::Euler(15, 0, 0));
  unit->SetRotationY(120);
  // Measures the angle between the two rotations, which does not depend on how they split into
  // Euler angles.
  EXPECT_NEAR(Quaternion::Angle(unit->Rotation(), Quaternion::Euler(0, 120, 0)), 0.0f, 0.01f);
}

TEST_F(HObjectTest, ForwardDirectionsInWorldAndLocalSpace) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* unit = SceneObject::Create("unit", parent)->AddComponent<ZvMapUnit>();
  unit->SetForwardDirection(Vector3::Back());
  EXPECT_NEAR(Vector3::Distance(unit->ForwardDirection(), Vector3::Back()), 0.0f, 1e-5f);
  // In the unit's own space its forward is always straight ahead.
  EXPECT_NEAR(Vector3::Distance(unit->LocalForwardDirection(), Vector3::Forward()), 0.0f, 1e-5f);
  // The parent is turned by 90 degrees, so a local 90 adds up to 180 in the world, and the unit's
  // right then points to the world's left.
  unit->SetLocalForwardDirection(Vector3::Right());
  EXPECT_NEAR(unit->LocalRotationY(), 90.0f, kAngleTolerance);
  EXPECT_NEAR(unit->RotationY(), 180.0f, kAngleTolerance);
  EXPECT_NEAR(Vector3::Distance(unit->RightDirection(), Vector3::Left()), 0.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(unit->UpDirection(), Vector3::Up()), 0.0f, 1e-5f);
}

// ----- automatic removal

TEST_F(HObjectTest, TheDefaultEntityRegistrationIsGoneAfterOneDisable) {
  SceneObject* obj = SceneObject::Create("obj");
  auto* l = AddListener(obj, "l");
  // Without a third argument the registration ends at the first disable. This listener has no
  // onEnable, so nothing brings it back and the second firing finds no handler.
  l->RegisterEntityEvent("A", &FwListener::Heard);
  HEventHandler::ExecuteEvent(obj, "A");
  obj->SetActive(false);
  obj->SetActive(true);
  HEventHandler::ExecuteEvent(obj, "A");
  EXPECT_EQ(journal, (std::vector<std::string>{"l"}));
}

TEST_F(HObjectTest, ADestroyRegistrationSurvivesDisablingAndGoesWithTheObject) {
  SceneObject* obj = SceneObject::Create("obj");
  SceneObject* watcher = SceneObject::Create("watcher");
  auto* l = AddListener(obj, "l");
  // A second object's handler under the same global name shows the removal
  // after the listener itself is gone.
  auto* w = AddListener(watcher, "w");
  // The Destroy mode leaves the handler alone while the object is switched off and on, so the
  // first firing reaches both l and w.
  l->RegisterGlobalEvent("B", &FwListener::Heard, eEntityEventAutoRemove::Destroy);
  w->RegisterGlobalEvent("B", &FwListener::Heard, eEntityEventAutoRemove::None);
  obj->SetActive(false);
  obj->SetActive(true);
  HEventHandler::ExecuteEvent("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"l", "w"}));
  journal.clear();
  l->Destroy();
  // Destroy only marks the object; the teardown with its removal happens in this step.
  Step();
  HEventHandler::ExecuteEvent("B");
  EXPECT_TRUE(journal.empty());  // the whole global entry went, w's handler too
}

TEST_F(HObjectTest, ADisableRegistrationIsRegisteredAgainWhenEnabled) {
  SceneObject* obj = SceneObject::Create("obj");
  // Registers once when AddListener switches the object back on and once more after the disable
  // below.
  AddListener(obj, "l", [](FwListener& self) { self.RegisterEntityEvent("A", &FwListener::Heard); });
  obj->SetActive(false);
  obj->SetActive(true);
  HEventHandler::ExecuteEvent(obj, "A");
  // One handler, not two: the disable took the first registration back.
  EXPECT_EQ(journal, (std::vector<std::string>{"l"}));
}

TEST_F(HObjectTest, AGlobalRemovalTakesOtherObjectsHandlersWithIt) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  auto* la = AddListener(a, "a");
  auto* lb = AddListener(b, "b");
  // Removal goes by event name, not by owner. When a is switched off, the whole "B" entry goes and
  // takes b's handler along, although b asked for no removal. So the second firing adds nothing to
  // the journal.
  la->RegisterGlobalEvent("B", &FwListener::Heard);
  lb->RegisterGlobalEvent("B", &FwListener::Heard, eEntityEventAutoRemove::None);
  HEventHandler::ExecuteEvent("B");
  a->SetActive(false);
  HEventHandler::ExecuteEvent("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(HObjectTest, AnEntityRemovalTakesTheOtherComponentsHandlersOnTheSameObject) {
  SceneObject* obj = SceneObject::Create("obj");
  auto* first = AddListener(obj, "first");
  auto* second = AddListener(obj, "second");
  // Entity events are removed by object and name, so the same sharing applies to two components on
  // one object. Disabling second changes nothing, and the firing after it reaches both. Disabling
  // first then clears "A" for the object, and the last firing reaches neither.
  first->RegisterEntityEvent("A", &FwListener::Heard);
  second->RegisterEntityEvent("A", &FwListener::Heard, eEntityEventAutoRemove::None);
  second->SetEnabled(false);  // second's own records hold nothing to remove
  second->SetEnabled(true);
  HEventHandler::ExecuteEvent(obj, "A");
  first->SetEnabled(false);
  HEventHandler::ExecuteEvent(obj, "A");
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(HObjectTest, WithoutAutomaticRemovalTheHandlerOutlivesTheObject) {
  SceneObject* obj = SceneObject::Create("obj");
  auto* l = AddListener(obj, "l");
  // The handler captures the test, not the listener. It can therefore still be called after the
  // listener is gone, which is exactly what None allows.
  l->RegisterGlobalEvent("B", HEventCallback::Of<>([this] { journal.push_back("kept"); }),
                         eEntityEventAutoRemove::None);
  l->Destroy();
  Step();
  HEventHandler::ExecuteEvent("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

TEST_F(HObjectTest, EntityEventsAreRegisteredOnTheSceneObjectNotTheComponent) {
  SceneObject* obj = SceneObject::Create("obj");
  auto* l = AddListener(obj, "l");
  l->RegisterEntityEvent("A", Delegate<int>(l, &FwListener::HeardInt));
  // The component is a different key from its scene object, so this firing finds no handler and
  // only the value 2 arrives.
  HEventHandler::ExecuteEvent(l, "A", 1);
  HEventHandler::ExecuteEvent(obj, "A", 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"l:2"}));
}

TEST_F(HObjectTest, TheDestroyHookRunsOnce) {
  SceneObject* obj = SceneObject::Create("obj");
  SceneObject* other = SceneObject::Create("other");
  auto* l = AddListener(obj, "l");
  auto* o = AddListener(other, "o");
  l->RegisterGlobalEvent("B", &FwListener::Heard, eEntityEventAutoRemove::Destroy);
  // Called by hand, this works off the listener's record of "B" and marks the hook as done.
  l->OnDestroy();
  // Registered after the hook ran: a new record list that is never processed.
  o->RegisterGlobalEvent("B", &FwListener::Heard, eEntityEventAutoRemove::None);
  l->RegisterGlobalEvent("B", &FwListener::Heard, eEntityEventAutoRemove::Destroy);
  // Neither this call nor the real destruction below works off the new record. If one did, the
  // whole "B" entry would go and o's handler with it. The listener's own late handler stays silent
  // once the listener is destroyed.
  l->OnDestroy();
  l->Destroy();
  Step();
  HEventHandler::ExecuteEvent("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"o"}));
}

// ----- delayed calls

TEST_F(HObjectTest, DelayRunCallsOnceAfterItsGameTime) {
  auto* unit = SceneObject::Create("unit")->AddComponent<ZvMapUnit>();
  Step();  // started
  int calls = 0;
  unit->DelayRun(0.5f, [&calls] { ++calls; });
  // Three frames make 0.375 seconds, short of the 0.5 asked for. The five after them bring the
  // total to 1.0, long enough for a repeated call to show up.
  world->StepFrames(3, 0.125f);
  EXPECT_EQ(calls, 0);
  world->StepFrames(5, 0.125f);
  EXPECT_EQ(calls, 1);
}

TEST_F(HObjectTest, DelayRunIsDroppedWhenTheObjectIsDeactivatedOrDestroyed) {
  SceneObject* hidden = SceneObject::Create("hidden");
  SceneObject* doomed = SceneObject::Create("doomed");
  auto* a = hidden->AddComponent<ZvMapUnit>();
  auto* b = doomed->AddComponent<ZvMapUnit>();
  int calls = 0;
  a->DelayRun(0.5f, [&calls] { ++calls; });
  b->DelayRun(0.5f, [&calls] { ++calls; });
  world->Step(0.125f);
  hidden->SetActive(false);
  b->Destroy();  // torn down at the end of the next frame, before the time is up
  world->StepFrames(4, 0.125f);
  // Switching the object on again must not resume the wait. Only 0.375 seconds were left of it,
  // and the four frames below make 0.5, so a call that was merely paused would be counted.
  hidden->SetActive(true);
  world->StepFrames(4, 0.125f);
  EXPECT_EQ(calls, 0);
}

// ----- parenting

TEST_F(HObjectTest, ReparentingKeepsTheWorldPlacementAndResetClearsTheLocalOne) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetPosition({5, 0, 0});
  auto* unit = SceneObject::Create("unit")->AddComponent<ZvMapUnit>();
  unit->SetPosition({1, 2, 3});
  unit->GetTransform()->SetLocalScale({2, 2, 2});
  // The world position is kept, so the local one becomes 1 - 5 = -4 along x.
  unit->SetParent(parent);
  EXPECT_EQ(unit->ParentTransform(), parent->GetTransform());
  EXPECT_EQ(unit->Position(), (Vector3{1, 2, 3}));
  EXPECT_EQ(unit->LocalPosition(), (Vector3{-4, 2, 3}));
  // With false the scale is left alone. The local position goes to zero, which puts the unit on
  // its parent at (5, 0, 0).
  unit->ResetTransform(false);
  EXPECT_EQ(unit->Position(), (Vector3{5, 0, 0}));
  EXPECT_EQ(unit->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
  unit->ResetTransform();
  EXPECT_EQ(unit->GetTransform()->LocalScale(), Vector3::One());
  // The cast names the overload that takes a scene object. Leaving the parent keeps the world
  // position too, so the unit stays at (5, 0, 0).
  unit->SetParent(static_cast<SceneObject*>(nullptr));
  EXPECT_EQ(unit->ParentTransform(), nullptr);
  EXPECT_EQ(unit->CenterPosition(), (Vector3{5, 0, 0}));
}

} // namespace
