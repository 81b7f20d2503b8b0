// The shipped models and controllers, loaded from the game's own resource
// store: every controller against what the stage's code relies on, and the
// dinosaur's and monsters' states driven the way their blocks drive them.
#include "game/stage/ZvAnimationNames.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/AnimationController.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

// An empty root selects the game's own store, even if an earlier test pointed it at another
// folder, so it must be set before the first Load.
class ShippedAnimationTest : public WorldFixture {
protected:
  ShippedAnimationTest() {
    RegisterEngineTypes();
    Resources::SetRoot({});
  }

  // Gives a new unit an animator running the named controller, loaded against the given
  // requirements. A graph that fails to load yields null, not a test failure here, so callers
  // assert the result first.
  AnimationController* Animated(const char* controller, const AnimationRequirements& requirements) {
    SceneObject* unit = SceneObject::Create("Unit");
    auto* animator = unit->AddComponent<AnimationController>();
    animator->SetGraph(AnimationGraph::Load(controller, requirements));
    return animator->Graph() ? animator : nullptr;
  }

  // Frames in a row, from the next one on, in which `state` plays.
  int FramesPlaying(AnimationController* animator, const char* state) {
    int frames = 0;
    // The loop steps before its first check, so the frame current at the call is not counted, and
    // it returns in the first frame that no longer plays the state. The cap of 1000 ends the count
    // for a state that loops or holds.
    for (Step(); animator->IsStatePlaying(0, state) && frames < 1000; Step()) ++frames;
    return frames;
  }
};

TEST_F(ShippedAnimationTest, EveryModelTheBoardShowsLoads) {
  const char* models[] = {"Dinosaur", "Rex",        "Scal",       "Cant", "EggRescue", "EggDestroy", "Meat",
                          "Fire",     "StartMarker", "GoalMarker", "Rock", "Cactus",    "SnowPine",   "ForestTree"};
  for (const char* name : models) {
    SCOPED_TRACE(name);
    auto model = Resources::Load<Model>(std::string("03. Models/") + name);
    ASSERT_NE(model, nullptr);
    EXPECT_GE(model->PartCount(), 4u) << "a recognisable shape takes a few parts";
  }
  // The message is built only when the check fails, so front() is not reached on an empty log.
  EXPECT_TRUE(log->Entries().empty()) << log->Entries().front().message;
}

TEST_F(ShippedAnimationTest, EveryControllerOffersWhatTheStageReliesOn) {
  struct Case {
    const char* path;
    AnimationRequirements requirements;
  };
  const Case cases[] = {
      {ZvAnimationNames::kDinosaurController, ZvAnimationNames::Dinosaur()},
      {ZvAnimationNames::kRexController, ZvAnimationNames::Rex()},
      {ZvAnimationNames::kScalController, ZvAnimationNames::Scal()},
      {ZvAnimationNames::kCantController, ZvAnimationNames::Cant()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto graph = AnimationGraph::Load(c.path, c.requirements);
    ASSERT_NE(graph, nullptr) << (log->Entries().empty() ? "" : log->Entries().back().message);
    EXPECT_EQ(graph->ModelPath(), c.path) << "the keyframes were checked against the model beside it";
  }
  EXPECT_TRUE(log->Entries().empty());
}

// A second move block sets "Move" while the dinosaur already walks, so the
// trigger stays set; it must not cut the attack short, or the attack block,
// which counts only while the attack plays, would never finish.
TEST_F(ShippedAnimationTest, TheDinosaursAttackAndJumpOutlastTheirBlocksAfterMoves) {
  AnimationController* dino = Animated(ZvAnimationNames::kDinosaurController, ZvAnimationNames::Dinosaur());
  ASSERT_NE(dino, nullptr);
  // The first pass starts the walk and uses up its trigger; the second finds the walk already
  // playing, so nothing consumes it. The two checks below confirm that leftover trigger before the
  // attack is tried.
  for (int move = 0; move < 2; ++move) {
    dino->SetTrigger(ZvAnimationNames::kMove);
    Step(60);
  }
  EXPECT_TRUE(dino->IsStatePlaying(0, "Faki_A_Walk"));
  EXPECT_TRUE(dino->IsTriggerSet(ZvAnimationNames::kMove));
  dino->SetTrigger(ZvAnimationNames::kAttack);
  Step();
  // 1.6 s is 96 frames at 60 a second. The Step above enters the attack and accounts for the
  // first, which leaves 95 to count.
  EXPECT_EQ(FramesPlaying(dino, ZvAnimationNames::kDinosaurAttack), 95) << "1.6 s, more than the block's 1.5 s";

  dino->SetTrigger(ZvAnimationNames::kJump);
  Step();
  // 0.8 s is 48 frames, again less the one spent entering the state.
  EXPECT_EQ(FramesPlaying(dino, ZvAnimationNames::kDinosaurJump), 47) << "0.8 s, more than the block's 0.65 s";
}

TEST_F(ShippedAnimationTest, TheGrowlOfALevelStartEndsInIdle) {
  AnimationController* dino = Animated(ZvAnimationNames::kDinosaurController, ZvAnimationNames::Dinosaur());
  ASSERT_NE(dino, nullptr);
  ASSERT_TRUE(dino->Play(ZvAnimationNames::kDinosaurGrowl));
  // No Step comes between Play and the count, so 89 steps still find the growl and the 90th is the
  // first to find it over. The count returns in that frame, so Idle is checked right where the
  // growl ends.
  EXPECT_EQ(FramesPlaying(dino, ZvAnimationNames::kDinosaurGrowl), 89);
  EXPECT_TRUE(dino->IsStatePlaying(0, "Faki_A_Idle"));
}

TEST_F(ShippedAnimationTest, AMonstersAttackLastsUntilItSetsIdle) {
  struct Case {
    const char* path;
    std::function<AnimationRequirements()> requirements;
    const char* attack;
  };
  const Case cases[] = {
      {ZvAnimationNames::kRexController, &ZvAnimationNames::Rex, ZvAnimationNames::kRexAttack},
      {ZvAnimationNames::kScalController, &ZvAnimationNames::Scal, ZvAnimationNames::kScalAttack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    AnimationController* monster = Animated(c.path, c.requirements());
    ASSERT_NE(monster, nullptr);
    monster->SetTrigger(ZvAnimationNames::kAttack);
    Step(300);
    EXPECT_TRUE(monster->IsStatePlaying(0, c.attack)) << "5 s on, still attacking";
    // A state without a known length counts as 0 here and fails the check.
    EXPECT_GT(monster->StateLength(c.attack).value_or(0), 0.5f);
    monster->SetTrigger(ZvAnimationNames::kIdle);
    Step();
    EXPECT_TRUE(monster->IsStatePlaying(0, "Idle"));
  }
}

TEST_F(ShippedAnimationTest, TheCantWalksOnItsMoveTrigger) {
  AnimationController* cant = Animated(ZvAnimationNames::kCantController, ZvAnimationNames::Cant());
  ASSERT_NE(cant, nullptr);
  cant->SetTrigger(ZvAnimationNames::kMove);
  Step(600);
  EXPECT_TRUE(cant->IsStatePlaying(0, "Walk"));
  // Ten seconds of walking could still be one long clip; the loop flag shows that it repeats.
  EXPECT_TRUE(cant->CurrentStateInfo().loop);
}

} // namespace
