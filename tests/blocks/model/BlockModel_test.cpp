// The block model around the programs: the event hub, the running
// highlight, the spots a block hands to the editor, and the walks up the
// nesting.
#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "blocks/control/Pyx_Ins_BreakLoop.h"
#include "blocks/editor/I_Pyx_DragDropManager.h"
#include "blocks/editor/I_Pyx_Spot.h"
#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/model/Pyx_Block.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/math/ColorContrast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// The editor's spot list, as far as blocks and spots use it.
class SpotRegistry : public Corvel::Behaviour, public I_Pyx_DragDropManager {
public:
  // Null and repeated spots are ignored, so the size of the list counts distinct spots. The
  // pointers are not owned, and a spot has to be taken out before it is destroyed.
  void AddToSpotsList(I_Pyx_Spot* spot) override {
    if (spot && std::find(spots.begin(), spots.end(), spot) == spots.end()) spots.push_back(spot);
  }
  void RemoveFromSpotsList(I_Pyx_Spot* spot) override { std::erase(spots, spot); }
  std::vector<I_Pyx_Spot*> spots;
};

class BlockModel : public BlocksFixture {
protected:
  // Looks at the header of the first section only. The shadow is used without a check, so this is
  // for blocks whose header has one and not for operation blocks.
  static bool Highlighted(SceneObject* block) {
    auto* header = Pyx_ProgramBuilder::HeaderOf(block, 0);
    return header->Shadow()->Enabled();
  }
  // Expects an object that carries a block component, since the lookup is used unchecked.
  static I_Pyx_Instruction* InstructionOf(SceneObject* block) {
    return block->GetComponent<I_Pyx_Block>()->Instruction();
  }
};

} // namespace

TEST_F(BlockModel, HubCallsListenersInOrderAndRemovesExactlyTheOneAsked) {
  std::vector<std::string> heard;
  // The listener is kept in a variable because the same one has to be handed back to
  // StopListening.
  Pyx_EventsManager::Listener first = [&heard] { heard.push_back("first"); };
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnDrag, first);
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnDrag, [&heard] { heard.push_back("second"); });
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnDrag);
  Pyx_EventsManager::StopListening(PyxEtenvTypes::OnDrag, first);
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnDrag);
  // Nobody listens to this event, so it adds nothing. The first drag is heard by both listeners
  // and the second drag only by the one left, which gives the three entries below.
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnAnyVariableValueChanged);
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

// This test stands outside the fixture and makes a bare world, so there is no hub to find. Both
// calls must then return quietly, and the listener is not kept for later.
TEST(BlockModelWithoutHub, ListeningAndRaisingDoNothing) {
  Corvel::World world;
  EXPECT_EQ(Pyx_EventsManager::Instance(), nullptr);
  int heard = 0;
  Pyx_EventsManager::StartListening(PyxEtenvTypes::OnPlay, [&heard] { ++heard; });
  Pyx_EventsManager::TriggerEvent(PyxEtenvTypes::OnPlay);
  EXPECT_EQ(heard, 0);
}

TEST_F(BlockModel, RunningStackHighlightsItsBlocksAtTheNextDropAndLeavingItSwitchesOff) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* forever = program->AddBlock("Blocks/RepeatForever", t);
  SceneObject* wait = program->AddBlock("Blocks/Wait", forever);
  Finish();
  Play();
  Step();
  program->Drop();
  EXPECT_TRUE(Highlighted(wait));
  EXPECT_TRUE(Pyx_ProgramBuilder::BodyOf(forever, 0)->GetComponent<Corvel::Shadow>()->Enabled());
  // Seen without telling colours apart: darker than the editor's light
  // canvas (#FAFAF5) by the 3:1 a shape needs, and ten units wide; green still.
  const Corvel::Shadow* mark = Pyx_ProgramBuilder::HeaderOf(wait, 0)->Shadow();
  EXPECT_GE(Corvel::ContrastRatio(mark->EffectColor(), {0.98f, 0.98f, 0.96f, 1}), 3.0f);
  EXPECT_GT(mark->EffectColor().g, std::max(mark->EffectColor().r, mark->EffectColor().b));
  EXPECT_LE(mark->EffectDistance().x, -10);
  EXPECT_LE(mark->EffectDistance().y, -10);

  // Taken out onto the canvas, the block belongs to no stack.
  wait->SetParent(program->Env()->Owner());
  program->Drop();
  EXPECT_FALSE(Highlighted(wait));
  EXPECT_EQ(InstructionOf(wait)->InstructionBase()->BlocksStack(), nullptr);
}

TEST_F(BlockModel, OperationBlocksAreNeverHighlighted) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  SceneObject* sum = program->FillInput("Blocks/Sum", wait, 0, 0);
  Finish();
  sum->GetComponent<I_Pyx_Block>()->SetShadowActive(true);
  // The header object has no shadow at all, so asking for the highlight has nothing to switch on.
  // The component is looked up directly because Highlighted would use the missing shadow.
  EXPECT_EQ(Pyx_ProgramBuilder::HeaderOf(sum, 0)->Transform()->Owner()->GetComponent<Corvel::Shadow>(), nullptr);
}

TEST_F(BlockModel, ParentSectionIsFoundAgainAfterEveryDrop) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  Finish();
  auto* block = wait->GetComponent<I_Pyx_Block>();
  // A block lying on the canvas has no section around it, and callers must expect null here.
  EXPECT_EQ(block->ParentSection(), nullptr);
  wait->SetParent(Pyx_ProgramBuilder::BodyOf(t, 0));
  program->Drop();
  EXPECT_EQ(block->ParentSection(), t->GetChild(0)->GetComponent<I_Pyx_BlockSection>());
}

// Blocks ask for the manager as they are made; one switched off is no
// manager, and of two the active one takes the spots.
TEST_F(BlockModel, BlocksHandTheirSpotsToTheActiveManagerOnly) {
  auto* off = SceneObject::Create("OffManager")->AddComponent<SpotRegistry>();
  off->Owner()->SetActive(false);
  program->AddBlock("Blocks/Wait");
  Step();
  EXPECT_TRUE(off->spots.empty());

  auto* on = SceneObject::Create("OnManager")->AddComponent<SpotRegistry>();
  program->AddBlock("Blocks/Wait");
  Step();
  EXPECT_TRUE(off->spots.empty());
  // The wait's input spot and the area below it.
  EXPECT_EQ(on->spots.size(), 2u);
}

TEST_F(BlockModel, BlockHandsItsSpotsToTheEditorAndTakesThemBackWhenDestroyed) {
  auto* registry = SceneObject::Create("DragDropManager")->AddComponent<SpotRegistry>();
  SceneObject* ifElse = program->AddBlock("Blocks/IfElse");
  // A frame has to pass before the spots are counted, and the same holds after each later change
  // in this test.
  Step();
  // The body spots of both sections, the condition's input spot, the outer area.
  EXPECT_EQ(registry->spots.size(), 4u);
  std::vector<I_Pyx_Spot*> own = ifElse->GetComponent<Pyx_Block>()->OwnSpots();
  EXPECT_EQ(own.size(), 4u);
  for (I_Pyx_Spot* spot : own) EXPECT_EQ(spot->Block(), ifElse->GetComponent<I_Pyx_Block>());

  // An operation over the input switches the input, and so its spot, off.
  program->FillInput("Blocks/And", ifElse, 0, 0);
  Step();
  // The block is left with three spots once its condition input is covered. The And block brings
  // two, one for each of its own inputs, and adds none for a body or an outer area.
  EXPECT_EQ(registry->spots.size(), 3u + 2u);

  // The And block sits inside this one and goes with it, so all five spots must leave the list.
  world->Destroy(ifElse);
  Step();
  EXPECT_TRUE(registry->spots.empty());
}

TEST_F(BlockModel, ParentLoopIsFoundThroughConditionalsAndNotPastATrigger) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* loop = program->AddBlock("Blocks/RepeatForever", t);
  SceneObject* ifBlock = program->AddBlock("Blocks/If", loop);
  SceneObject* inner = program->AddBlock("Blocks/BreakLoop", ifBlock);
  SceneObject* outside = program->AddBlock("Blocks/BreakLoop", t);
  Finish();
  // The search climbs past the If, whose type does not match, and stops at the loop around it.
  EXPECT_EQ(Pyx_BlockUtils::GetParentInstructionOfType(InstructionOf(inner)->InstructionBase(), BlockTypeEnum::loop),
            InstructionOf(loop));
  EXPECT_EQ(Pyx_BlockUtils::GetParentInstructionOfType(InstructionOf(inner)->InstructionBase(), BlockTypeEnum::trigger),
            InstructionOf(t));
  // This block sits straight in the trigger's body next to the loop, and a neighbouring loop does
  // not count as a parent. The search ends with null.
  EXPECT_EQ(Pyx_BlockUtils::GetParentInstructionOfType(InstructionOf(outside)->InstructionBase(), BlockTypeEnum::loop),
            nullptr);
}

TEST_F(BlockModel, RemovingATriggerTakesItsStackOffTheManagerBeforeItGoes) {
  SceneObject* t = program->AddBlock("Blocks/WhenPlayClicked");
  Finish();
  ASSERT_EQ(program->Execution()->BlocksStacksArray().size(), 1u);
  Pyx_BlockUtils::RemoveBlock(t->GetComponent<I_Pyx_Block>());
  // No frame has passed, so the object still exists and is only marked for destruction. The stack
  // must already be off the manager by then, or a later frame could reach a stack that is gone.
  EXPECT_TRUE(program->Execution()->BlocksStacksArray().empty());
  EXPECT_TRUE(t->IsDestroyRequested());
}

TEST_F(BlockModel, SectionInitializeIsNotImplemented) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  auto* section = wait->GetChild(0)->GetComponent<I_Pyx_BlockSection>();
  // Any exception derived from logic_error would satisfy this too.
  EXPECT_THROW(section->Initialize(), std::logic_error);
}

// The test sizes the parts itself, so every sum is known by hand: the first
// section's body is wider than its header (a section is as wide as its
// header), the second section's header is the widest of the block.
TEST_F(BlockModel, LayoutSizeIsTheWidestSectionByTheSumOfHeights) {
  SceneObject* ifElse = program->AddBlock("Blocks/IfElse");
  Step();
  // A failed assertion in here leaves only the lambda, not the test, so a wrong path shows up as a
  // failure with its name and the later size checks still run.
  auto size = [ifElse](const char* path, Corvel::Vector2 sizeDelta) {
    auto* rect = dynamic_cast<Corvel::RectTransform*>(ifElse->FindPath(path)->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    rect->SetSizeDelta(sizeDelta);
  };
  size("Section0/Header", {240, 70});
  size("Section0/Body", {300, 60});
  size("Section1/Header", {260, 70});
  size("Section1/Body", {180, 50});
  auto* layout = ifElse->GetComponent<I_Pyx_BlockLayout>();
  const auto& sections = layout->SectionsArray();
  ASSERT_EQ(sections.size(), 2u);
  // The height is 70 + 60 = 130, and the width stays at the header's 240 although the body is 300
  // wide.
  EXPECT_EQ(sections[0]->Size(), (Corvel::Vector2{240, 130}));
  EXPECT_EQ(sections[1]->Size(), (Corvel::Vector2{260, 120}));
  // The width is the larger of 240 and 260, and the height is 130 + 120 = 250.
  EXPECT_EQ(layout->Size(), (Corvel::Vector2{260, 250}));

  // One more block in the first body: the body grows by the block's height
  // (a Wait is one header, sized here to 150 x 70), and so do its section and
  // the block.
  SceneObject* wait = program->AddBlock("Blocks/Wait", ifElse, 0);
  dynamic_cast<Corvel::RectTransform*>(wait->FindPath("Section0/Header")->GetTransform())->SetSizeDelta({150, 70});
  EXPECT_EQ(wait->GetComponent<I_Pyx_BlockLayout>()->Size(), (Corvel::Vector2{150, 70}));
  // The test enters the body's growth itself, 60 + 70 = 130, without waiting for a layout pass.
  // The first section becomes 70 + 130 = 200 high and the block 200 + 120 = 320, so sizes are
  // worked out from the parts at each call.
  size("Section0/Body", {300, 130});
  EXPECT_EQ(sections[0]->Size(), (Corvel::Vector2{240, 200}));
  EXPECT_EQ(sections[1]->Size(), (Corvel::Vector2{260, 120}));
  EXPECT_EQ(layout->Size(), (Corvel::Vector2{260, 320}));
}
