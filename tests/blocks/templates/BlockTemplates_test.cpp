// The authored block kinds and their importer: every ".block" file under
// Blocks/ builds the structure the block engine relies on, and bad kinds
// are refused with a message that says where.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "blocks/Pyx_BlockTypes.h"
#include "blocks/editor/Pyx_BlockSpots.h"
#include "blocks/execution/Pyx_BlocksStack.h"
#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockLayout.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeader.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderItem.h"
#include "blocks/model/Pyx_BlockSectionHeader_Operation.h"
#include "blocks/model/Pyx_ProgrammingEnv.h"
#include "blocks/support/BlocksFixture.h"
#include "blocks/support/LanguageKinds.h"
#include "blocks/templates/Pyx_BlockTemplateImporter.h"
#include "engine/core/SceneObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// gtest calls this to name the tests before any fixture exists, which works because
// LanguageKindNames registers the block types itself. A kind file that does not parse stays in the
// list, so it still gets its test.
std::vector<std::string> BlockKindNames() { return LanguageKindNames(); }

// Runs its test once for each kind file; the parameter is the kind's name.
class BlockTemplates : public BlocksFixture, public ::testing::WithParamInterface<std::string> {};
// A fixture of its own for checks that run once and not once per kind.
class BlockKindFiles : public BlocksFixture {};

// Every label text, in child order, for checking that the texts are the pupil's.
std::string Labels(const SceneObject& block) {
  // Inactive labels are included, so a text that is hidden at first counts too.
  std::string out;
  for (auto* text : block.GetComponentsInChildren<Corvel::Text>(Corvel::IncludeInactive::Yes)) out += text->GetText();
  return out;
}

} // namespace

// Checks the children by position, because the order of a block's children is part of what a kind
// promises: its sections, then the outer area where there is one.
TEST_P(BlockTemplates, BuildTheStructureOfABlock) {
  SceneObject* block = program->AddBlock("Blocks/" + GetParam());
  ASSERT_NE(block, nullptr);
  // The object carries the plain name of its kind, without the "Blocks/" folder.
  EXPECT_EQ(block->Name(), GetParam());
  auto* iblock = block->GetComponent<I_Pyx_Block>();
  ASSERT_NE(iblock, nullptr);
  ASSERT_NE(iblock->Layout(), nullptr);
  ASSERT_NE(iblock->Instruction(), nullptr);
  EXPECT_NE(block->GetComponent<Pyx_InstructionBase>(), nullptr);
  const BlockTypeEnum type = iblock->Type();
  // Compares two truths, so it fails both for a trigger without a stack and for a stack on any
  // other type. The line below does the same for operations.
  EXPECT_EQ(block->GetComponent<Pyx_BlocksStack>() != nullptr, type == BlockTypeEnum::trigger);
  EXPECT_EQ(block->GetComponent<Pyx_BlockSectionHeader_Operation>() != nullptr, type == BlockTypeEnum::operation);

  // Sections first, each with its header on child 0 and its body on child 1.
  const auto& sections = iblock->Layout()->SectionsArray();
  // Stops here if there are no sections, since the trigger check further down reads the first one.
  ASSERT_FALSE(sections.empty());
  for (std::size_t i = 0; i < sections.size(); ++i) {
    SceneObject* sectionObject = block->GetChild(static_cast<int>(i));
    // The layout's own list and the children of the object must agree, index by index.
    EXPECT_EQ(sections[i].Get(), sectionObject->GetComponent<I_Pyx_BlockSection>());
    EXPECT_EQ(sections[i]->Header(), sectionObject->GetChild(0)->GetComponent<I_Pyx_BlockSectionHeader>());
    EXPECT_EQ(sections[i]->Block(), iblock);
    // A section may have no body. When it has one, the body is child 1, after the header, and its
    // spot must be the kind made for block bodies.
    if (I_Pyx_BlockSectionBody* body = sections[i]->Body()) {
      EXPECT_EQ(body, sectionObject->GetChild(1)->GetComponent<I_Pyx_BlockSectionBody>());
      EXPECT_NE(dynamic_cast<Pyx_SpotBlockBody*>(body->Spot()), nullptr);
    }
    for (const auto& item : sections[i]->Header()->ItemsArray()) {
      // Header items are direct children of the header, with nothing in between.
      EXPECT_EQ(item->Transform()->Owner()->Parent(), sectionObject->GetChild(0));
    }
  }
  // A trigger keeps its script in the body of its first section, so that body may not be missing.
  if (type == BlockTypeEnum::trigger) {
    EXPECT_NE(sections[0]->Body(), nullptr);
  }

  // The outer area is the last child, on every block but values.
  SceneObject* last = block->GetChild(block->ChildCount() - 1);
  // An operation stands inside an input and has nothing after its sections. So an operation with
  // one section has one child, while another block with two sections has three, the last being its
  // outer area.
  if (type == BlockTypeEnum::operation) {
    EXPECT_EQ(block->ChildCount(), static_cast<int>(sections.size()));
  } else {
    EXPECT_EQ(block->ChildCount(), static_cast<int>(sections.size()) + 1);
    EXPECT_NE(last->GetComponent<Pyx_SpotOuterArea>(), nullptr);
    EXPECT_EQ(last->GetComponent<Pyx_SpotOuterArea>()->Block(), iblock);
  }
  // Catches a kind whose labels were all lost, since the block would show no words.
  EXPECT_FALSE(Labels(*block).empty());
}

// The kind's name serves as the test's name, so a failure names the file. gtest accepts only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Authored, BlockTemplates, ::testing::ValuesIn(BlockKindNames()),
                         [](const ::testing::TestParamInfo<std::string>& kind) { return kind.param; });

// The tests above run on the files they find, so a deleted file would only mean one test fewer.
// This list is written out by hand to notice that. Kinds beyond the list are allowed.
TEST_F(BlockKindFiles, EveryBlockOfTheLanguageHasItsKind) {
  std::vector<std::string> names = BlockKindNames();
  std::set<std::string> have(names.begin(), names.end());
  for (const char* name : {"WhenPlayClicked",
                           "WhenKeyPressed",
                           "WhenJoystickKeyPressed",
                           "If",
                           "IfElse",
                           "Repeat",
                           "RepeatForever",
                           "RepeatUntil",
                           "BreakLoop",
                           "Wait",
                           "And",
                           "Or",
                           "Nand",
                           "Nor",
                           "Xor",
                           "Xnor",
                           "Not",
                           "Equal",
                           "BiggerThan",
                           "Sum",
                           "Minus",
                           "Multiply",
                           "Division",
                           "Random",
                           "Variable",
                           "KeyPressed",
                           "JoystickKeyPressed",
                           "Number",
                           "SetVariable",
                           "AddVariable",
                           "ChangeColor",
                           "RotateAxis",
                           "TranslateToPosition",
                           "PlaySound",
                           "SlideForward",
                           "DefaultBlock"}) {
    EXPECT_TRUE(have.contains(name)) << name;
  }
}

// Fixes the type and the number of bodies for the kinds that steer a program, with two simple ones
// beside them. IfElse is the one with two bodies, one for each branch.
TEST_F(BlockKindFiles, BlockTypesAreTheOnesTheSteppingRulesNeed) {
  struct Expected {
    const char* name;
    BlockTypeEnum type;
    // Counts the sections that have a body, not the sections themselves: Wait has a section for
    // its header but counts 0.
    int bodies;
  };
  for (const Expected& e :
       {Expected{"WhenPlayClicked", BlockTypeEnum::trigger, 1}, Expected{"WhenKeyPressed", BlockTypeEnum::trigger, 1},
        Expected{"WhenJoystickKeyPressed", BlockTypeEnum::trigger, 1},
        Expected{"DefaultBlock", BlockTypeEnum::trigger, 1}, Expected{"If", BlockTypeEnum::condition, 1},
        Expected{"IfElse", BlockTypeEnum::condition, 2}, Expected{"Repeat", BlockTypeEnum::loop, 1},
        Expected{"RepeatForever", BlockTypeEnum::loop, 1}, Expected{"RepeatUntil", BlockTypeEnum::loop, 1},
        Expected{"Wait", BlockTypeEnum::simple, 0}, Expected{"BreakLoop", BlockTypeEnum::simple, 0}}) {
    SceneObject* block = program->AddBlock(std::string("Blocks/") + e.name);
    // Stops the test with the kind's name, as the next line would follow a null pointer.
    ASSERT_NE(block, nullptr) << e.name;
    EXPECT_EQ(block->GetComponent<I_Pyx_Block>()->Type(), e.type) << e.name;
    int bodies = 0;
    for (const auto& s : block->GetComponent<I_Pyx_Block>()->Layout()->SectionsArray()) bodies += s->Body() ? 1 : 0;
    EXPECT_EQ(bodies, e.bodies) << e.name;
  }
}

// A kind's JSON text and the whole message it must be refused with.
struct BadKind {
  const char* name;
  const char* text;
  const char* message;
};

class BadKinds : public BlocksFixture, public ::testing::WithParamInterface<BadKind> {};

// Compares the full message, so that an author learns the file, the place inside it and the rule
// that was broken.
TEST_P(BadKinds, AreRefusedWithOneErrorSayingWhere) {
  // The path is only used in messages here, as the text is passed in directly. No such file has to
  // exist.
  auto made = Pyx_BlockTemplateImporter::FromText(GetParam().text, "Blocks/Bad.block", "Bad");
  EXPECT_FALSE(made.has_value());
  // Exactly one error: a first fault must not bring further ones after it. It must also be the
  // last entry in the log, because the next line reads the back of the list.
  ASSERT_EQ(log->Count(Corvel::LogLevel::Error), 1u);
  EXPECT_EQ(log->Entries().back().message, GetParam().message);
}

// Each row breaks one rule, and the message leads to the spot. For DropdownValueNoOption it is
// sections[0].header[0].value: the list has a single option with index 0, so a value of 1 points
// past its end. The two rows about bodies are opposites, as a trigger must have one in its first
// section and an operation may have none.
INSTANTIATE_TEST_SUITE_P(
    Table, BadKinds,
    ::testing::Values(
        BadKind{"NotJson", "{", "Block kind Blocks/Bad.block: the file is not JSON."},
        BadKind{"UnknownType", R"({"type": "loops", "instruction": "Pyx_Ins_Repeat", "sections": [{"header": []}]})",
                "Block kind Blocks/Bad.block: type: \"loops\" is no block type."},
        BadKind{"NoInstruction", R"({"type": "simple", "sections": [{"header": []}]})",
                "Block kind Blocks/Bad.block: instruction: every block that stands in a program needs an instruction."},
        BadKind{"NoSections", R"({"type": "simple", "instruction": "Pyx_Ins_Wait", "sections": []})",
                "Block kind Blocks/Bad.block: sections: must be an array of at least one section."},
        BadKind{
            "ItemOfTwoKinds",
            R"({"type": "simple", "instruction": "Pyx_Ins_Wait", "sections": [{"header": [{"label": "a", "input": "1"}]}]})",
            "Block kind Blocks/Bad.block: sections[0].header[0]: an item has exactly one of \"label\", \"input\", "
            "\"dropdown\", \"variable\"."},
        BadKind{
            "DropdownValueNoOption",
            R"({"type": "simple", "instruction": "Pyx_Ins_Wait", "sections": [{"header": [{"dropdown": ["a"], "value": 1}]}]})",
            "Block kind Blocks/Bad.block: sections[0].header[0].value: the value must be -1 or the index of an "
            "option."},
        BadKind{"TriggerWithoutBody",
                R"({"type": "trigger", "instruction": "Pyx_Ins_WhenPlayClicked", "sections": [{"header": []}]})",
                "Block kind Blocks/Bad.block: sections[0].body: a trigger's first section holds its script and needs a "
                "body."},
        BadKind{"OperationWithBody",
                R"({"type": "operation", "instruction": "Pyx_Op_Sum", "sections": [{"header": [], "body": true}]})",
                "Block kind Blocks/Bad.block: sections[0].body: an operation has no body."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BlockKindFiles, UnknownInstructionIsReportedByTheTemplateCheck) {
  // The text follows the rules of the format. What is wrong is an instruction name that no
  // registered type carries.
  auto made = Pyx_BlockTemplateImporter::FromText(
      R"({"type": "simple", "instruction": "Pyx_Ins_Nothing", "sections": [{"header": []}]})", "Blocks/Bad.block",
      "Bad");
  EXPECT_FALSE(made.has_value());
  EXPECT_EQ(log->Count(Corvel::LogLevel::Error), 1u);
  // Looks just for the name, not for the whole message.
  EXPECT_TRUE(log->Contains("Pyx_Ins_Nothing"));
}

// A kind without a file gives a null block, which callers have to check for, and puts nothing on
// the canvas.
TEST_F(BlockKindFiles, MissingKindLoadsNothing) {
  EXPECT_EQ(program->AddBlock("Blocks/NoSuchBlock"), nullptr);
  EXPECT_EQ(program->Env()->BlocksList().size(), 0u);
}
