// The generic blocks that move and colour the environment's target object
// and play the sample audio player's clips.
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "blocks/samples/Pyx_AudioManager.h"
#include "blocks/samples/Pyx_SampleBlocks.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace ZarvoTest;
using Corvel::SceneObject;
using Corvel::Vector3;

namespace {

// Runs a block as a pupil's program would, inside a play trigger, and looks at what it did to the
// target object.
class SampleBlocks : public BlocksFixture {
protected:
  // A play trigger running one block of `kind`, whose inputs are set first.
  SceneObject* Run(const char* kind, const std::vector<std::string>& inputs, int frames = 3) {
    SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
    SceneObject* block = program->AddBlock(kind, t);
    // The probe stands behind the block in the same script, so its run shows that the block
    // finished and let the script go on.
    Probe("After", t);
    Finish();
    // Inputs go in by position within the first section, after the blocks have started, so
    // dropdowns have options to choose from.
    for (std::size_t i = 0; i < inputs.size(); ++i) program->SetInput(block, 0, static_cast<int>(i), inputs[i]);
    Play();
    Step(frames);
    return block;
  }
  Corvel::Transform* Target() { return program->Target()->GetTransform(); }

  // Compares with a small tolerance because a rotation is computed in floats: the cosine of 90
  // degrees comes out as a tiny number, not exactly 0.
  static void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
  }
};

} // namespace

TEST_F(SampleBlocks, ChangeColorPaintsTheTargetsRenderer) {
  // The renderer has to be on the target's object before the block runs, since that is what gets
  // painted.
  auto* renderer = program->Target()->Owner()->AddComponent<Corvel::MeshRenderer>(Corvel::PrimitiveMesh::Box);
  Run("Blocks/ChangeColor", {"Indigo"});
  EXPECT_EQ(renderer->GetColor(), Corvel::Color::FromRgba8(0x2E, 0x2B, 0x5F));
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

// Names match by exact case. "red" and the empty text are no known names and fall back to white.
TEST_F(SampleBlocks, ColourNamesAndTheirFallback) {
  EXPECT_EQ(Pyx_Ins_ChangeColor::ColorNamed("Red"), Corvel::Color::FromRgba8(0xFF, 0, 0));
  EXPECT_EQ(Pyx_Ins_ChangeColor::ColorNamed("Orange"), Corvel::Color::FromRgba8(0xFF, 0x7F, 0));
  EXPECT_EQ(Pyx_Ins_ChangeColor::ColorNamed("Violet"), Corvel::Color::FromRgba8(0x8B, 0, 0xFF));
  EXPECT_EQ(Pyx_Ins_ChangeColor::ColorNamed("red"), Corvel::Color::White());
  EXPECT_EQ(Pyx_Ins_ChangeColor::ColorNamed(""), Corvel::Color::White());
  // A random colour can't be compared with a fixed one, so only its bounds are checked: full alpha
  // and each channel from 0 to 1.
  Corvel::Color random = Pyx_Ins_ChangeColor::ColorNamed("Random");
  EXPECT_EQ(random.a, 1.0f);
  for (float channel : {random.r, random.g, random.b}) {
    EXPECT_GE(channel, 0.0f);
    EXPECT_LE(channel, 1.0f);
  }
}

// A quarter turn about Y takes the forward direction from (0, 0, 1) to (1, 0, 0) and leaves up as
// it was.
TEST_F(SampleBlocks, RotateAxisTurnsAboutTheTargetsOwnAxis) {
  Run("Blocks/RotateAxis", {"Y axis", "90"});
  ExpectNear(Target()->Forward(), {1, 0, 0});
  ExpectNear(Target()->Up(), {0, 1, 0});
}

TEST_F(SampleBlocks, TranslateToPositionPutsTheTargetThere) {
  Run("Blocks/TranslateToPosition", {"1.5", "-2", "3"});
  ExpectNear(Target()->Position(), {1.5f, -2.0f, 3.0f});
}

TEST_F(SampleBlocks, SlideForwardMovesOverFramesThenGoesOn) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* slide = program->AddBlock("Blocks/SlideForward", t);
  Probe("After", t);
  Finish();
  // The slide covers this distance of 2 in two steps of 0.25 seconds: 1 after the first and 2
  // after the second.
  program->SetInput(slide, 0, 0, "2");
  Play();
  world->Step(0.25f); // the trigger
  world->Step(0.25f);
  ExpectNear(Target()->Position(), {0, 0, 1});
  // The probe must wait while the slide is still under way. It runs in the same frame in which the
  // slide arrives.
  EXPECT_TRUE(ProbeRuns().empty());
  world->Step(0.25f);
  ExpectNear(Target()->Position(), {0, 0, 2});
  EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"After"}));
}

TEST_F(SampleBlocks, PlaySoundListsThePlayersClipsAndPlaysTheChosenOne) {
  SceneObject* player = SceneObject::Create("AudioManager");
  // The player stays inactive until its audio source and clip paths are in place, so activation
  // finds it fully set up.
  player->SetActive(false);
  auto* source = player->AddComponent<Corvel::AudioSource>();
  auto* audio = player->AddComponent<Pyx_AudioManager>();
  audio->SetClipPaths({"07. Sound/Click_4", "07. Sound/Game_Clear"});
  player->SetActive(true);

  SceneObject* block = Run("Blocks/PlaySound", {"Game_Clear"});
  auto* dropdown = Pyx_ProgramBuilder::InputOf(block, 0, 0)->Transform()->Owner()->GetComponent<Corvel::Dropdown>();
  // The list shows only the last part of each path: "07. Sound/Click_4" becomes "Click_4". The
  // input is set with that short name.
  EXPECT_EQ(dropdown->OptionTexts(), (std::vector<std::string>{"Click_4", "Game_Clear"}));
  // Stops the test here if no clip was set, since the next check reads through the pointer.
  ASSERT_NE(source->Clip(), nullptr);
  EXPECT_EQ(source->Clip()->Name(), "Game_Clear");
  EXPECT_TRUE(source->IsClipPlaying());
}
