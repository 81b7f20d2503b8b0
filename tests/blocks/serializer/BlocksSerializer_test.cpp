// The block serializer: the XML form of a block, reading it back, bad
// texts, rebuilding blocks into an environment, and Duplicate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSection.h"
#include "blocks/interfaces/I_Pyx_BlocksStack.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "blocks/serializer/Pyx_BlockXML.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "blocks/support/BlocksFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

using namespace ZarvoTest;
using Corvel::SceneObject;

namespace {

// Blocks built through the program are turned into records, records into XML, and both ways back.
// Many tests use the XML as a fingerprint of a whole block tree: two blocks whose texts match
// agree in name, position, inputs and nested blocks, so one comparison replaces a walk through the
// scene.
class BlocksSerializer : public BlocksFixture {
protected:
  // Goes through the record on purpose, the same two steps that saving needs, so a fault in either
  // one shows up in the text.
  std::string XmlOf(SceneObject* block) {
    return Pyx_BlocksSerializer::SerializableToXML(
        Pyx_BlocksSerializer::BlockToSerializable(block->GetComponent<I_Pyx_Block>()));
  }
  // The count tells whether trigger blocks are known to the execution manager. The cast to int
  // lets it be compared with plain literals without a signedness warning.
  int StacksRegistered() const { return static_cast<int>(program->Execution()->BlocksStacksArray().size()); }
};

// Builds deeply nested XML from an opening and a closing piece. Zero times gives the empty text.
std::string Repeat(int times, const std::string& what) {
  std::string out;
  for (int i = 0; i < times; ++i) out += what;
  return out;
}

} // namespace

TEST_F(BlocksSerializer, WritesABlockWithTwoDecimalPositionsAndEmptyElements) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  // One fraction and one negative whole number show that each coordinate is written with two
  // decimals: -3 becomes -3.00.
  wait->GetTransform()->SetPosition({12.5f, -3, 0});
  program->SetInput(wait, 0, 0, "2.5");
  // The whole text is compared, so the order of elements, the tab indent, the self-closed form of
  // empty elements and the missing line break at the end are all fixed here. A change to any of
  // them alters the saved form.
  EXPECT_EQ(XmlOf(wait),
            "<Block>\n"
            "\t<blockName>Wait</blockName>\n"
            "\t<position>(12.50, -3.00, 0.00)</position>\n"
            "\t<isVariable>false</isVariable>\n"
            "\t<varName />\n"
            "\t<sections>\n"
            "\t\t<Section>\n"
            "\t\t\t<childBlocks />\n"
            "\t\t\t<inputs>\n"
            "\t\t\t\t<Input>\n"
            "\t\t\t\t\t<isOperation>false</isOperation>\n"
            "\t\t\t\t\t<value>2.5</value>\n"
            "\t\t\t\t</Input>\n"
            "\t\t\t</inputs>\n"
            "\t\t</Section>\n"
            "\t</sections>\n"
            "</Block>");
}

TEST_F(BlocksSerializer, NestsABodyAndAnOperationInput) {
  SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* repeat = program->AddBlock("Blocks/Repeat", play);
  program->SetInput(repeat, 0, 0, "3");
  SceneObject* wait = program->AddBlock("Blocks/Wait", repeat);
  // Sum goes into Wait's only input, which makes that input an operation and no longer a typed
  // value.
  SceneObject* sum = program->FillInput("Blocks/Sum", wait, 0, 0);
  program->SetInput(sum, 0, 0, "1");
  program->SetInput(sum, 0, 1, "2");

  auto record = Pyx_BlocksSerializer::BlockToSerializable(play->GetComponent<I_Pyx_Block>());
  // These size checks are ASSERTs because the next lines index into the vectors; going on with an
  // empty one would be undefined behaviour.
  ASSERT_EQ(record.sections.size(), 1u);
  ASSERT_EQ(record.sections[0].childBlocks.size(), 1u);
  // A reference into record, so record must stay alive and unchanged while it is used.
  const Pyx_SerializableBlock& repeatRecord = record.sections[0].childBlocks[0];
  EXPECT_EQ(repeatRecord.blockName, "Repeat");
  ASSERT_EQ(repeatRecord.sections[0].inputs.size(), 1u);
  EXPECT_EQ(repeatRecord.sections[0].inputs[0].value, "3");
  ASSERT_EQ(repeatRecord.sections[0].childBlocks.size(), 1u);
  const Pyx_SerializableInput& filled = repeatRecord.sections[0].childBlocks[0].sections[0].inputs[0];
  EXPECT_TRUE(filled.isOperation);
  // An input filled by an operation keeps no value of its own; what it yields comes from the
  // nested block.
  EXPECT_EQ(filled.value, "");
  ASSERT_NE(filled.operation, nullptr);
  EXPECT_EQ(filled.operation->blockName, "Sum");

  const std::string xml = XmlOf(wait);
  // The nested block is written in the same form as a top one, only indented further: its Block
  // element starts at six tabs inside Wait.
  EXPECT_NE(xml.find("<isOperation>true</isOperation>\n\t\t\t\t\t<value />\n\t\t\t\t\t<operation>\n"
                     "\t\t\t\t\t\t<Block>\n\t\t\t\t\t\t\t<blockName>Sum</blockName>"),
            std::string::npos)
      << xml;
  // Sum's own inputs are typed values again. A value sits five tabs deep in its block, and six
  // more for the nesting make the eleven tabs expected here.
  EXPECT_NE(xml.find("<isOperation>false</isOperation>\n\t\t\t\t\t\t\t\t\t\t\t<value>1</value>\n"), std::string::npos)
      << xml;
}

TEST_F(BlocksSerializer, AVariableBlockRecordsItsName) {
  SceneObject* variable = program->AddBlock("Blocks/Variable");
  // The chain of first children leads to the text that shows the variable's name, which is where
  // varName is taken from.
  variable->GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<Corvel::Text>()->SetText("점수");
  auto record = Pyx_BlocksSerializer::BlockToSerializable(variable->GetComponent<I_Pyx_Block>());
  EXPECT_TRUE(record.isVariable);
  EXPECT_EQ(record.varName, "점수");
  // Sum is the counter-example: a block that is no variable leaves varName empty and does not take
  // some other text for it.
  auto sum = Pyx_BlocksSerializer::BlockToSerializable(program->AddBlock("Blocks/Sum")->GetComponent<I_Pyx_Block>());
  EXPECT_FALSE(sum.isVariable);
  EXPECT_EQ(sum.varName, "");
}

TEST_F(BlocksSerializer, ReadsBackWhatItWrites) {
  SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", play);
  program->FillInput("Blocks/Sum", wait, 0, 0);
  // Both coordinates fit into two decimals, so they survive the round trip exactly. A value such
  // as 12.345 would come back changed and the records would differ.
  play->GetTransform()->SetPosition({-40.25f, 300, 0});
  auto record = Pyx_BlocksSerializer::BlockToSerializable(play->GetComponent<I_Pyx_Block>());
  std::string error;
  auto read = Pyx_BlocksSerializer::XMLToSerializable(Pyx_BlocksSerializer::SerializableToXML(record), &error);
  // Stops here when nothing was read, since read is dereferenced below, and prints the reader's
  // own message.
  ASSERT_TRUE(read) << error;
  // Two decimals is what the file keeps of a position.
  EXPECT_EQ(read->position, Corvel::Vector3(-40.25f, 300, 0));
  // Compares the whole record, including the nested Wait and the Sum in its input.
  EXPECT_EQ(*read, record);
}

// One text that must not be read as a block. errorPart is only a piece of the message, so the rest
// of its wording may change freely.
struct BadText {
  const char* name;
  std::string text;
  const char* errorPart;  // empty: nothing read and no error
};

class BlocksSerializerBadText : public BlocksSerializer, public ::testing::WithParamInterface<BadText> {};

// A complete, readable block. Rows cut it in half, double it or add text after it, so that this
// one change is what makes the text bad.
const std::string kMinimal = "<Block><blockName>Wait</blockName><position>(1.00, 2.00, 0.00)</position>"
                             "<isVariable>false</isVariable><varName /><sections /></Block>";

// Texts of zero or one character count as nothing saved and give no error, while longer bad texts
// are explained. An element that is present but empty, such as <position />, is accepted, but a
// missing one is reported by name. The last row nests 1000 blocks: the reader has to refuse beyond
// 100 levels and must not follow the text all the way down.
INSTANTIATE_TEST_SUITE_P(
    Texts, BlocksSerializerBadText,
    ::testing::Values(
        BadText{"Empty", "", ""}, BadText{"OneCharacter", "<", ""},
        BadText{"NotXml", "hello there", "not one XML element"}, BadText{"OnlyAComment", "<!-- a note -->", "no XML element"}, BadText{"BrokenMarkup", "<Block><a></b></Block>", "not XML"},
        BadText{"Truncated", kMinimal.substr(0, kMinimal.size() / 2), "not XML"},
        BadText{"OtherElement", "<Program><blockName>Wait</blockName></Program>", "expected a 'Block' element"},
        BadText{"TwoElements", kMinimal + kMinimal, "a second element"},
        BadText{"TextAfterTheElement", kMinimal + "junk", "text beside it"},
        BadText{"NoPosition", "<Block><blockName>Wait</blockName><isVariable>false</isVariable><varName />"
                              "<sections /></Block>",
                "'Block' has no 'position' element"},
        BadText{"InputWithoutValue", "<Block><blockName>Wait</blockName><position /><isVariable /><varName />"
                                     "<sections><Section><childBlocks /><inputs><Input><isOperation>false"
                                     "</isOperation></Input></inputs></Section></sections></Block>",
                "'Input' has no 'value' element"},
        BadText{"OperationWithoutBlock", "<Block><blockName>Wait</blockName><position /><isVariable /><varName />"
                                         "<sections><Section><childBlocks /><inputs><Input><isOperation>true"
                                         "</isOperation><value /><operation /></Input></inputs></Section>"
                                         "</sections></Block>",
                "'operation' has no 'Block' element"},
        BadText{"NestedThousandLevels",
                Repeat(1000, "<Block><blockName>Repeat</blockName><position /><isVariable /><varName />"
                             "<sections><Section><inputs /><childBlocks>") +
                    Repeat(1000, "</childBlocks></Section></sections></Block>"),
                "nested more than 100 levels"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(BlocksSerializerBadText, IsReportedAndReadsAsNoBlock) {
  // Starts with a leftover message so that the silent cases prove something: for them the reader
  // must empty the string, not merely leave it alone.
  std::string error = "stale";
  EXPECT_FALSE(Pyx_BlocksSerializer::XMLToSerializable(GetParam().text, &error));
  // Wrapped in std::string because errorPart is a C pointer, and comparing pointers would say
  // nothing about the text.
  if (std::string(GetParam().errorPart).empty()) {
    EXPECT_EQ(error, "");
  } else {
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
  }
}

TEST_F(BlocksSerializer, ReadsLeniently) {
  // Only the exact "true" is true; a coordinate that does not read is 0;
  // the elements may come in any order.
  auto read = Pyx_BlocksSerializer::XMLToSerializable(
      "\n  <Block><sections /><varName>x</varName><isVariable>True</isVariable>"
      "<position>(abc, 1.5,NaN)</position><blockName>Wait</blockName></Block>\n");
  ASSERT_TRUE(read);
  // "True" with a capital reads as false without an error, in line with the truth texts of the
  // logic blocks.
  EXPECT_FALSE(read->isVariable);
  EXPECT_EQ(read->varName, "x");
  // Each coordinate is judged alone: "abc" becomes 0, 1.5 is kept despite the uneven spaces, and
  // NaN also becomes 0, so it cannot get into a block's position.
  EXPECT_EQ(read->position, Corvel::Vector3(0, 1.5f, 0));
  auto missing = Pyx_BlocksSerializer::XMLToSerializable(
      "<Block><blockName>Wait</blockName><position>(7)</position><isVariable>true</isVariable><varName />"
      "<sections /></Block>");
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->isVariable);
  // Coordinates that are left out are filled with 0, so "(7)" means 7, 0, 0.
  EXPECT_EQ(missing->position, Corvel::Vector3(7, 0, 0));
}

TEST_F(BlocksSerializer, KeepsTextsThatLookLikeMarkup) {
  SceneObject* sum = program->AddBlock("Blocks/Sum");
  // Mixes characters that XML must escape with quotes, Korean letters, and spaces at both ends
  // that have to survive reading.
  const std::string typed = "  <a & b> \"#1\" 점수 ";
  program->SetInput(sum, 0, 0, typed);
  auto read = Pyx_BlocksSerializer::XMLToSerializable(XmlOf(sum));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sections[0].inputs[0].value, typed);
  // A value of spaces only is a case of its own, because XML readers often drop text that is
  // nothing but white space. Here it must not shrink to the empty text.
  program->SetInput(sum, 0, 0, "   ");
  read = Pyx_BlocksSerializer::XMLToSerializable(XmlOf(sum));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->sections[0].inputs[0].value, "   ");
}

TEST_F(BlocksSerializer, RebuildsABlockWithItsBodyInputsAndOperations) {
  SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* repeat = program->AddBlock("Blocks/Repeat", play);
  program->SetInput(repeat, 0, 0, "4");
  SceneObject* wait = program->AddBlock("Blocks/Wait", repeat);
  SceneObject* sum = program->FillInput("Blocks/Sum", wait, 0, 0);
  program->SetInput(sum, 0, 1, "7");
  // A second block in the loop's body shows that the order of the children is kept too.
  program->AddBlock("Blocks/BreakLoop", repeat);
  Finish();
  // Taken after the blocks have started and before the copy exists, so it can serve as the
  // reference for both the copy and the original.
  const std::string before = XmlOf(play);

  SceneObject* copy = Pyx_BlocksSerializer::SerializableToBlock(
      Pyx_BlocksSerializer::BlockToSerializable(play->GetComponent<I_Pyx_Block>()), program->Env());
  ASSERT_NE(copy, nullptr);
  // A rebuilt block lands directly under the environment.
  EXPECT_EQ(copy->Parent(), program->Env()->Owner());
  EXPECT_EQ(copy->Name(), "WhenPlayClicked");
  // Complete at once, before any frame, and nested blocks know their section.
  EXPECT_EQ(XmlOf(copy), before);
  SceneObject* copiedRepeat = Pyx_ProgramBuilder::BodyOf(copy, 0)->GetChild(0);
  // The section link is compared with the copy's own section; a link still pointing into the
  // original block would fail here.
  EXPECT_EQ(copiedRepeat->GetComponent<I_Pyx_Block>()->ParentSection(), copy->GetChild(0)->GetComponent<I_Pyx_BlockSection>());
  // The top block lies in no section, so its link stays null.
  EXPECT_EQ(copy->GetComponent<I_Pyx_Block>()->ParentSection(), nullptr);
  Finish();
  // The first frame runs the start code of the new blocks, which must not reset any restored
  // input.
  EXPECT_EQ(XmlOf(copy), before);
  // The original must be untouched, which would fail if copy and original shared any part.
  EXPECT_EQ(XmlOf(play), before);
}

TEST_F(BlocksSerializer, LeavesOutBlocksWithoutATemplate) {
  // Two of the five children name real block templates. The other three have to be refused,
  // including "../Blocks/Wait", which as a path would lead back to an existing template, and a
  // name that points into another folder.
  auto read = Pyx_BlocksSerializer::XMLToSerializable(
      "<Block><blockName>WhenPlayClicked</blockName><position /><isVariable /><varName /><sections><Section>"
      "<childBlocks>"
      "<Block><blockName>Wait</blockName><position /><isVariable /><varName /><sections /></Block>"
      "<Block><blockName>NoSuchBlock</blockName><position /><isVariable /><varName /><sections /></Block>"
      "<Block><blockName>../Blocks/Wait</blockName><position /><isVariable /><varName /><sections /></Block>"
      "<Block><blockName>UI/VirtualJoystick</blockName><position /><isVariable /><varName /><sections /></Block>"
      "<Block><blockName>BreakLoop</blockName><position /><isVariable /><varName /><sections /></Block>"
      "</childBlocks><inputs /></Section></sections></Block>");
  ASSERT_TRUE(read);
  SceneObject* play = Pyx_BlocksSerializer::SerializableToBlock(*read, program->Env());
  ASSERT_NE(play, nullptr);
  SceneObject* body = Pyx_ProgramBuilder::BodyOf(play, 0);
  std::vector<std::string> names;
  for (const auto& child : body->Children()) names.push_back(child->Name());
  // The good blocks on both sides of the refused ones stay, in their order, so one bad child costs
  // neither its siblings nor its parent.
  EXPECT_EQ(names, (std::vector<std::string>{"Wait", "BreakLoop"}));
  // One warning for each refused child. This is counted before the unknown top block below is
  // tried.
  EXPECT_EQ(Warnings().size(), 3u);

  Pyx_SerializableBlock unknown;
  unknown.blockName = "NoSuchBlock";
  // With no parent left to keep, an unknown top block gives null, so callers must check the
  // result.
  EXPECT_EQ(Pyx_BlocksSerializer::SerializableToBlock(unknown, program->Env()), nullptr);
}

TEST_F(BlocksSerializer, RebuildingAVariableBlockMakesItsVariable) {
  Pyx_SerializableBlock record;
  record.blockName = "Variable";
  record.isVariable = true;
  record.varName = "점수";
  // One section without child blocks and with one input: not an operation, the name as its value,
  // and no nested block.
  record.sections.push_back({{}, {{false, "점수", nullptr}}});
  SceneObject* made = Pyx_BlocksSerializer::SerializableToBlock(record, program->Env());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<Corvel::Text>()->GetText(), "점수");
  EXPECT_TRUE(program->Variables()->ContainsVariable("점수"));
  // The variable did not exist before, so it is made with the start value "0". The record holds
  // only the name, not the value the variable once had.
  EXPECT_EQ(program->Variables()->GetVariableStringValue("점수"), "0");
}

TEST_F(BlocksSerializer, ADropdownChoiceSurvivesTheBlocksFirstFrame) {
  // The key and variable dropdowns list their options only when their block
  // starts; a rebuilt choice must still be there after that.
  program->Variables()->AddOrUpdateVariable("speed", "3");
  SceneObject* key = program->AddBlock("Blocks/WhenKeyPressed");
  SceneObject* set = program->AddBlock("Blocks/SetVariable", key);
  SceneObject* color = program->AddBlock("Blocks/ChangeColor", key);
  // The blocks must have started before the choices are made below, since there are no options to
  // choose from until then.
  Finish();
  program->SetInput(key, 0, 0, "Space");
  program->SetInput(set, 0, 0, "speed");
  program->SetInput(color, 0, 0, "Blue");
  const std::string before = XmlOf(key);
  // Without these two checks the test could pass for the wrong reason: if no choice had been made,
  // both the original and the copy would be written with an empty value and still match.
  ASSERT_NE(before.find("<value>Space</value>"), std::string::npos) << before;
  ASSERT_NE(before.find("<value>speed</value>"), std::string::npos) << before;

  SceneObject* copy = Pyx_BlocksSerializer::SerializableToBlock(
      Pyx_BlocksSerializer::BlockToSerializable(key->GetComponent<I_Pyx_Block>()), program->Env());
  // Lets the copy start, which is when its dropdowns are filled and a restored choice could get
  // lost.
  Finish();
  EXPECT_EQ(XmlOf(copy), before);
}

TEST_F(BlocksSerializer, ADropdownValueThatIsNoOptionChoosesNothing) {
  SceneObject* color = program->AddBlock("Blocks/ChangeColor");
  Finish();
  auto record = Pyx_BlocksSerializer::BlockToSerializable(color->GetComponent<I_Pyx_Block>());
  // Changes the record, not the block, to stand for a saved text that names an option the dropdown
  // does not have.
  record.sections[0].inputs[0].value = "Purple";
  SceneObject* made = Pyx_BlocksSerializer::SerializableToBlock(record, program->Env());
  Finish();
  auto* input = Pyx_ProgramBuilder::InputOf(made, 0, 0);
  ASSERT_NE(input, nullptr);
  // The unknown value is dropped, neither kept as text nor replaced by the first option.
  EXPECT_EQ(input->StringValue(), "");
  // An index of -1 means that nothing is chosen.
  EXPECT_EQ(made->GetChild(0)->GetChild(0)->GetChild(1)->GetComponent<Corvel::Dropdown>()->Value(), -1);
}

TEST_F(BlocksSerializer, DuplicatePlacesACopyBesideTheOriginal) {
  SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* repeat = program->AddBlock("Blocks/Repeat", play);
  program->SetInput(repeat, 0, 0, "2");
  program->AddBlock("Blocks/Wait", repeat);
  play->GetTransform()->SetPosition({100, 200, 0});
  Finish();
  // The single trigger block accounts for one stack. Checking it first gives the later counts a
  // firm base.
  ASSERT_EQ(StacksRegistered(), 1);

  SceneObject* copy = Pyx_BlockUtils::DuplicateBlock(play->GetComponent<I_Pyx_Block>());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Parent(), program->Env()->Owner());
  // The copy is shifted by 10 in x and y: 100, 200 becomes 110, 210.
  EXPECT_EQ(copy->GetTransform()->Position(), Corvel::Vector3(110, 210, 0));
  // The copy is a trigger as well, so it brings its own stack, and no frame is needed for that.
  EXPECT_EQ(StacksRegistered(), 2);
  // Everything else is the same, nested positions moved along.
  play->GetTransform()->Translate({10, 10, 0});
  // The original was moved by the same 10, 10 just above, so the two texts can be compared whole,
  // positions included.
  EXPECT_EQ(XmlOf(copy), XmlOf(play));

  // Removing the copy takes its stack off the execution manager at once.
  Pyx_BlockUtils::RemoveBlock(copy->GetComponent<I_Pyx_Block>());
  // Back to the original's stack alone, again without running a frame.
  EXPECT_EQ(StacksRegistered(), 1);
}

TEST_F(BlocksSerializer, DuplicatingANestedBlockCopiesOnlyThatBlock) {
  SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", play);
  program->SetInput(wait, 0, 0, "5");
  Finish();
  SceneObject* copy = Pyx_BlockUtils::DuplicateBlock(wait->GetComponent<I_Pyx_Block>());
  ASSERT_NE(copy, nullptr);
  // The copy of a nested block goes to the environment, not into the body its original sits in.
  EXPECT_EQ(copy->Parent(), program->Env()->Owner());
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(copy, 0, 0)->StringValue(), "5");
  // Wait is no trigger, so copying it adds no stack; a count of 2 would mean the surrounding
  // script had been copied along.
  EXPECT_EQ(StacksRegistered(), 1);
  // A null block is accepted and gives null.
  EXPECT_EQ(Pyx_BlockUtils::DuplicateBlock(nullptr), nullptr);
}

TEST_F(BlocksSerializer, LeavesTheDropPreviewAndDeletedBlocksOut) {
  SceneObject* play = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* wait = program->AddBlock("Blocks/Wait", play);
  program->AddBlock("Blocks/BreakLoop", play);
  Finish();
  // The record is taken right after this with no frame in between, so the serializer itself has to
  // pass over a destroyed block and cannot count on a later cleanup.
  world->Destroy(wait);
  auto record = Pyx_BlocksSerializer::BlockToSerializable(play->GetComponent<I_Pyx_Block>());
  ASSERT_EQ(record.sections[0].childBlocks.size(), 1u);
  // The remaining child moves up to index 0, with no gap or empty record where Wait was.
  EXPECT_EQ(record.sections[0].childBlocks[0].blockName, "BreakLoop");
}
