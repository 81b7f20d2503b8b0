// The controller model stepped frame by frame: triggers taking transitions,
// states ending on their own, time scale 0, Play by name, and the pose the
// current state puts on a model's named parts.
#include "engine/animation/AnimationController.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/ModelRenderer.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Head is a child of Body while Tail stands beside it, so the local positions checked later are
// each part's own offset: Head rests at (0, 0.5, 0.5), Body at (0, 0.5, 0). Keyed positions are
// added to these, which is why Body is expected at 0.5 + 0.1 = 0.6 at the top of Walk's step.
const char* kModel = R"({"parts": [
  {"name": "Body", "mesh": "Box", "position": [0, 0.5, 0],
   "children": [{"name": "Head", "mesh": "Sphere", "position": [0, 0.5, 0.5]}]},
  {"name": "Tail", "mesh": "Cone", "position": [0, 0.4, -0.5]}
]})";

// Attack lasts 0.5 s (30 frames) and then goes back to Idle on its own.
const char* kController = R"({"model": "Models/Rex",
  "triggers": ["Move", "Idle", "Attack"],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 2, "loop": true,
     "tracks": {"Head": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [-20, 0, 0]},
                         {"time": 1, "rotation": [0, 0, 0]}]}},
    {"name": "Walk", "length": 1, "loop": true,
     "tracks": {"Body": [{"time": 0, "position": [0, 0, 0]}, {"time": 0.5, "position": [0, 0.1, 0]},
                         {"time": 1, "position": [0, 0, 0]}]}},
    {"name": "Attack", "length": 0.5,
     "tracks": {"Head": [{"time": 0, "position": [0, 0, 0]}, {"time": 1, "position": [0, 0, 0.5]}],
                "Tail": [{"time": 1, "scale": [1, 2, 1]}]}}
  ],
  "transitions": [
    {"from": "*", "to": "Walk", "trigger": "Move"},
    {"from": "*", "to": "Attack", "trigger": "Attack"},
    {"from": "Walk", "to": "Idle", "trigger": "Idle"},
    {"from": "Attack", "to": "Idle", "exitTime": 1}
  ]})";

// The same path "Models/Rex" serves both components, because the store tells the two files apart
// by their endings, .model.json and .controller.json.
const char* kRexTemplate = R"({"name": "Rex", "components": [
  {"type": "ModelRenderer", "fields": {"model": "Models/Rex"}},
  {"type": "AnimationController", "fields": {"controller": "Models/Rex"}}]})";

// Each test gets a fresh Rex built from files in its own temporary folder, then drives it with
// Step and reads the result through Playing and Part. One step is 1/60 s, so a state's length in
// frames is its length in seconds times 60.
class AnimationControllerTest : public WorldFixture {
protected:
  // The order matters: the types have to be registered and the three files written under the new
  // root before the template is instantiated, since that call reads all of them. If the template
  // fails to build, animator stays null, and for that reason the tests that use it begin with an
  // ASSERT_NE.
  AnimationControllerTest() {
    RegisterEngineTypes();
    Resources::SetRoot(folder.Path());
    folder.Write("Models/Rex.model.json", kModel);
    folder.Write("Models/Rex.controller.json", kController);
    folder.Write("Rex.json", kRexTemplate);
    rex = Resources::InstantiateTemplate("Rex");
    animator = rex ? rex->GetComponent<AnimationController>() : nullptr;
  }
  // The time scale and the resource root are static and outlive the test, so both go back to their
  // defaults here, or a test that stopped time would stop it for the next one too. The body runs
  // before the members are destroyed, so the store lets go of the folder before the folder itself
  // goes.
  ~AnimationControllerTest() override {
    Time::SetTimeScale(1);
    Resources::SetRoot({});
  }

  // Needs a non-null animator, which each test asserts first.
  std::string Playing() const { return animator->CurrentStateInfo().name; }
  // Looks the part up on every call instead of keeping a pointer. Nothing is checked on the way,
  // so the name has to be one that kModel declares.
  Transform* Part(const char* name) const { return rex->GetComponent<ModelRenderer>()->FindPart(name)->GetTransform(); }

  TempFolder folder;
  SceneObject* rex = nullptr;
  AnimationController* animator = nullptr;
};

TEST_F(AnimationControllerTest, ATemplateCarriesTheControllerByPath) {
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->ControllerPath(), "Models/Rex");
  ASSERT_NE(animator->Graph(), nullptr);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_TRUE(animator->IsStatePlaying(0, "Idle"));
  // An empty log proves that model, controller and template all loaded without so much as a
  // warning.
  EXPECT_TRUE(log->Entries().empty());
}

// The trigger is taken in the frame it is set; the state then plays for its
// 30 frames and hands back to Idle on the frame its time reaches the end.
TEST_F(AnimationControllerTest, ATriggerStartsAStateThatReturnsToIdleAfterItsLength) {
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->IsTriggerSet("Attack"));
  EXPECT_EQ(Playing(), "Idle") << "nothing changes before the step";
  Step();
  EXPECT_EQ(Playing(), "Attack");
  EXPECT_FALSE(animator->IsTriggerSet("Attack")) << "the transition took the trigger";
  // The frame that takes the transition does not advance the new state, so Attack's 30 frames are
  // counted from the next step: 15 frames are 0.25 s of 0.5 s, or 0.5 normalised.
  EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0);
  Step(15);
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(animator->CurrentStateInfo().length, 0.5f);
  // 15 + 14 = 29 frames, one short of the end, so Attack must still be playing. The single step
  // after it is the 30th and takes the exit.
  Step(14);
  EXPECT_EQ(Playing(), "Attack");
  Step();
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0);
}

// A trigger is used up only by a transition that leaves the current state. Until then it stays set
// over any number of frames, and only ResetTrigger takes it back.
TEST_F(AnimationControllerTest, ATriggerWithNoWayOutOfTheStateWaitsUntilTakenOrReset) {
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("Idle");
  Step(3);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_TRUE(animator->IsTriggerSet("Idle")) << "Idle leads nowhere from Idle, so it stays set";
  // Idle and Move are now both set. The first step can only use Move, and the Idle trigger has to
  // wait for the next step although Walk would accept it at once.
  animator->SetTrigger("Move");
  Step();
  EXPECT_EQ(Playing(), "Walk") << "one transition per step";
  Step();
  EXPECT_EQ(Playing(), "Idle") << "the held trigger takes Walk back to Idle";
  EXPECT_FALSE(animator->IsTriggerSet("Idle"));

  animator->SetTrigger("Idle");
  // Without this reset the second of the two steps below would carry Walk straight back to Idle,
  // as it did above.
  animator->ResetTrigger("Idle");
  animator->SetTrigger("Move");
  Step(2);
  EXPECT_EQ(Playing(), "Walk");
}

// The transition from "*" to Walk is passed over while Walk is already playing, so its trigger is
// not used up either.
TEST_F(AnimationControllerTest, AnAnyStateTransitionDoesNotRestartItsOwnTarget) {
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("Move");
  // One frame to enter Walk and 30 to play it, which is 0.5 of its 1 s. The step after the second
  // trigger makes it 31/60; a restart would show 0.
  Step(31);
  animator->SetTrigger("Move");
  Step();
  EXPECT_EQ(Playing(), "Walk");
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 31.0f / 60.0f, 1e-4f) << "Walk went on, not from 0";
  EXPECT_TRUE(animator->IsTriggerSet("Move"));
}

// Normalised time is not wrapped for a loop: 300 frames are 5 s, and 5 / 2 = 2.5 means two full
// rounds and half of the third.
TEST_F(AnimationControllerTest, ALoopingStateCountsItsRepeatsInNormalizedTime) {
  ASSERT_NE(animator, nullptr);
  Step(300); // 5 s of a 2 s loop
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 2.5f, 1e-4f);
  EXPECT_TRUE(animator->CurrentStateInfo().loop);
}

TEST_F(AnimationControllerTest, TimeScaleZeroStandsStill) {
  ASSERT_NE(animator, nullptr);
  // 30 frames are 0.5 s of Idle's 2 s, hence the 0.25 that must still stand after 120 frames
  // without time.
  Step(30);
  Time::SetTimeScale(0);
  animator->SetTrigger("Attack");
  Step(120);
  EXPECT_EQ(Playing(), "Idle") << "no transition while time stands";
  EXPECT_NEAR(animator->CurrentStateInfo().normalizedTime, 0.25f, 1e-5f);
  Time::SetTimeScale(1);
  // The trigger set while time stood still was kept, and the first frame in which time moves takes
  // it.
  Step();
  EXPECT_EQ(Playing(), "Attack");
}

TEST_F(AnimationControllerTest, PlayStartsAStateByNameAndRefusesAnUnknownOne) {
  ASSERT_NE(animator, nullptr);
  // Play takes effect inside the call, with no step needed. The third argument is a normalised
  // start, so 0.5 leaves 0.25 s of Attack, which the 15 steps below use up exactly.
  EXPECT_TRUE(animator->Play("Attack", 0, 0.5f));
  EXPECT_EQ(Playing(), "Attack");
  EXPECT_FLOAT_EQ(animator->CurrentStateInfo().normalizedTime, 0.5f);
  Step(15);
  EXPECT_EQ(Playing(), "Idle");

  // Both refusals, an unknown state and a layer that does not exist, return false, log one error
  // each and leave the current state alone.
  EXPECT_FALSE(animator->Play("Fly"));
  EXPECT_FALSE(animator->Play("Attack", 1));
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_EQ(log->Count(LogLevel::Error), 2u);
  EXPECT_TRUE(log->Contains("controller 'Rex' has no state 'Fly' on layer 0"));
  EXPECT_FALSE(animator->IsStatePlaying(1, "Idle")) << "there is only the base layer";
  EXPECT_EQ(animator->CurrentStateInfo(1).name, "");
}

// The result is an optional: a name that no state has gives nullopt and not a length of 0, so a
// caller can tell the two apart.
TEST_F(AnimationControllerTest, StateLengthsAreLookedUpByName) {
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->StateLength("Attack"), 0.5f);
  EXPECT_EQ(animator->StateLength("Idle"), 2.0f);
  EXPECT_EQ(animator->StateLength("Fly"), std::nullopt);
}

TEST_F(AnimationControllerTest, AnUnknownTriggerIsLoggedOnceAndIgnored) {
  ASSERT_NE(animator, nullptr);
  // Three sets and one reset of the same unknown name give a single warning, so game code that
  // does this every frame does not flood the log.
  for (int i = 0; i < 3; ++i) animator->SetTrigger("Jump");
  animator->ResetTrigger("Jump");
  Step();
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log->Contains("controller 'Rex' has no trigger 'Jump'"));
  EXPECT_FALSE(animator->IsTriggerSet("Jump"));
}

// A controller component without a graph must bear every call: queries answer with nothing, Play
// returns false, and a trigger is reported and dropped.
TEST_F(AnimationControllerTest, WithoutAGraphNothingPlays) {
  SceneObject* empty = SceneObject::Create("Empty");
  auto* bare = empty->AddComponent<AnimationController>();
  bare->SetTrigger("Attack");
  Step();
  EXPECT_FALSE(bare->IsStatePlaying(0, ""));
  EXPECT_EQ(bare->CurrentStateInfo().name, "");
  EXPECT_EQ(bare->StateLength("Attack"), std::nullopt);
  EXPECT_FALSE(bare->Play("Attack"));
  EXPECT_TRUE(log->Contains("no controller is set, trigger 'Attack' is ignored"));
}

TEST_F(AnimationControllerTest, TheStateKeysMoveThePartsFromTheirModelPlacement) {
  ASSERT_NE(animator, nullptr);
  // 0.5 s of 2 s is 0.25 normalised, midway between the keys at 0 and 0.5, so the nod stands at
  // -10 degrees. Euler angles are read back as 350.
  Step(30); // a quarter of Idle's nod: half way to -20 degrees
  EXPECT_TRUE(ApproxEqual(Part("Head")->LocalEulerAngles(), {350, 0, 0}, 1e-2f));
  EXPECT_TRUE(ApproxEqual(Part("Head")->LocalPosition(), {0, 0.5f, 0.5f}));

  // Idle had the head at -10 degrees when this cuts in. Attack keys the head's position only, so
  // the rotation must return to the model's and not stay where Idle left it.
  animator->Play("Attack");
  Step(29); // one frame before the end: held near the last key
  // The keys run from 0 to 0.5 along z over the whole state, so 29 of 30 frames add 0.5 * 29 / 30,
  // about 0.483, to the model's own 0.5.
  EXPECT_TRUE(ApproxEqual(Part("Head")->LocalPosition(), {0, 0.5f, 0.5f + 0.5f * 29 / 30}, 1e-4f));
  EXPECT_TRUE(ApproxEqual(Part("Head")->LocalRotation(), Quaternion::Identity()))
      << "a part the state keys only in position keeps its model rotation";
  EXPECT_TRUE(ApproxEqual(Part("Tail")->LocalScale(), {1, 2, 1})) << "a single key holds all through";

  animator->SetTrigger("Move");
  // The first of these frames would also end Attack. Move has to win there: if the exit went
  // first, Walk would start a frame later and Body would stand at 0.5967, outside the tolerance
  // around 0.6.
  Step(31); // Walk from the first of these frames, then half its second
  EXPECT_EQ(Playing(), "Walk");
  EXPECT_TRUE(ApproxEqual(Part("Body")->LocalPosition(), {0, 0.6f, 0}, 1e-4f));
  EXPECT_TRUE(ApproxEqual(Part("Head")->LocalPosition(), {0, 0.5f, 0.5f})) << "Walk leaves the head at rest";
  EXPECT_TRUE(ApproxEqual(Part("Tail")->LocalScale(), {1, 1, 1}));
}

} // namespace

namespace {

// The tail, at rest in Idle, is keyed twice as tall all through Attack.
TEST_F(AnimationControllerTest, AfterATransitionThePartsEaseIntoTheNewPoseButPlayCutsAtOnce) {
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("Attack");
  Step();
  ASSERT_EQ(Playing(), "Attack");
  // Entering Attack leaves the tail where Idle had it. The single key's scale of 2 is only the
  // goal of the blend, which moves from the next frame on.
  EXPECT_NEAR(Part("Tail")->LocalScale().y, 1.0f, 1e-4f) << "the easing starts where the parts stood";
  Step(3); // 0.05 of the 0.12 s
  // The blend is linear in time: 0.05 / 0.12 = 0.4167 of the way from 1 to 2.
  EXPECT_NEAR(Part("Tail")->LocalScale().y, 1.4167f, 1e-3f);
  // 8 frames since the transition are 0.133 s, past the 0.12 s, so the state's pose stands alone.
  Step(5);
  EXPECT_NEAR(Part("Tail")->LocalScale().y, 2.0f, 1e-4f);

  // Attack has 22 frames left, so 8 of these 30 fall in Idle, enough to ease the tail fully back
  // to rest before Play is tried.
  Step(30);
  ASSERT_EQ(Playing(), "Idle");
  animator->Play("Attack");
  // No step lies between Play and this check: Play puts the pose on the parts itself, without
  // easing.
  EXPECT_NEAR(Part("Tail")->LocalScale().y, 2.0f, 1e-4f);
}

} // namespace

namespace {

// Units may carry their model on a child and have it rebuilt; the pose
// follows the parts that are there now.
TEST_F(AnimationControllerTest, ThePoseFindsAModelOnAChildAndFollowsARebuild) {
  // The controller sits on the parent and the renderer on its child, unlike in the Rex template,
  // where one object has both.
  SceneObject* unit = SceneObject::Create("Unit");
  SceneObject* body = SceneObject::Create("Look", unit);
  auto* renderer = body->AddComponent<ModelRenderer>();
  renderer->SetModelPath("Models/Rex");
  auto* rexAnimator = unit->AddComponent<AnimationController>();
  rexAnimator->SetControllerPath("Models/Rex");
  // Starting at 0.5 leaves 15 frames of Attack, so the one step further down is still inside the
  // state.
  rexAnimator->Play("Attack", 0, 0.5f);
  EXPECT_TRUE(ApproxEqual(renderer->FindPart("Tail")->GetTransform()->LocalScale(), {1, 2, 1}));

  // Setting the same path again builds the parts anew, so a pointer to an old part must not be
  // used after this line. The new parts are at rest until the controller's next step puts the pose
  // on them.
  renderer->SetModelPath("Models/Rex");
  SceneObject* rebuilt = renderer->FindPart("Tail");
  EXPECT_TRUE(ApproxEqual(rebuilt->GetTransform()->LocalScale(), {1, 1, 1})) << "a fresh build stands at rest";
  Step();
  EXPECT_TRUE(ApproxEqual(renderer->FindPart("Tail")->GetTransform()->LocalScale(), {1, 2, 1}));
}

} // namespace
