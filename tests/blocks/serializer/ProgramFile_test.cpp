// Program files: the names pupils type, the file's form, saves that are
// whole or not at all, and loads of good, broken and hostile files.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

#include <fmt/format.h>

#include "blocks/execution/Pyx_ExecutionManager.h"
#include "blocks/model/Pyx_EventsManager.h"
#include "blocks/serializer/Pyx_BlocksSerializer.h"
#include "blocks/serializer/Pyx_DataFolder.h"
#include "blocks/serializer/Pyx_ProgramFile.h"
#include "blocks/support/BlocksFixture.h"
#include "blocks/support/LanguageKinds.h"
#include "engine/core/SceneObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "support/ChildProcess.h"
#include "support/ParamNames.h"
#include "support/TempFolder.h"

using namespace ZarvoTest;
using Corvel::SceneObject;
namespace fs = std::filesystem;

namespace {

// Looks at one program from several sides: its saved text, the names of its top-level blocks, and
// the trigger stacks registered to run. A round trip must leave these equal, since a block can be
// back on the canvas with its text right and yet not be registered. gtest makes a new fixture for
// each test, so tests can reuse a file name such as keep.Pyx.
class ProgramFile : public BlocksFixture {
protected:
  // Writes the canvas to a string without touching the disk. Two equal texts are how these tests
  // decide that two programs are the same.
  std::string Text() { return Pyx_ProgramFile::ProgramText(program->Env()); }
  // Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
  // string, not an error.
  std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Asks the environment to refresh its list before reading it, so the names follow the canvas as
  // it is now. The order is that of the list, and the comparisons depend on it.
  std::vector<std::string> TopLevelNames() {
    program->Env()->UpdateBlocksList();
    std::vector<std::string> names;
    for (const auto& block : program->Env()->BlocksList()) names.push_back(block->Transform()->Owner()->Name());
    return names;
  }
  // Runs a frame after clearing, so that counts read afterwards do not include blocks still on
  // their way out.
  void ClearCanvas() {
    program->Env()->ClearBlocks();
    Step();
  }
  // Cast to int so that it compares with plain int literals without mixing signed and unsigned.
  int StacksRegistered() const { return static_cast<int>(program->Execution()->BlocksStacksArray().size()); }
  void BuildEveryKind();

  TempFolder folder;
};

// One whole block on a single line, without sections. Tests cut it short or swap its name to make
// broken and unknown blocks.
const std::string kWait = "<Block><blockName>Wait</blockName><position>(1.00, 2.00, 0.00)</position>"
                          "<isVariable>false</isVariable><varName /><sections /></Block>";

// A program that nests every way blocks nest, with every block kind of the
// store on the canvas beside it.
void ProgramFile::BuildEveryKind() {
  // Hides the fixture's pointer of the same name, so the calls below read as calls on an object.
  Pyx_ProgramBuilder& program = *this->program;
  // The variable exists before the blocks that name it are built.
  program.Variables()->AddOrUpdateVariable("점수", "0");
  SceneObject* play = program.AddBlock("Blocks/WhenPlayClicked");
  play->GetTransform()->SetPosition({100, 900, 0});
  SceneObject* repeat = program.AddBlock("Blocks/Repeat", play);
  program.SetInput(repeat, 0, 0, "3");
  program.AddBlock("Blocks/SlideForward", repeat);
  SceneObject* wait = program.AddBlock("Blocks/Wait", repeat);
  // An operation inside an operation: Sum sits in Wait's input, and Variable sits in Sum's first
  // input.
  SceneObject* sum = program.FillInput("Blocks/Sum", wait, 0, 0);
  SceneObject* variable = program.FillInput("Blocks/Variable", sum, 0, 0);
  // Child 0 three times over leads from the block to its first section, to that section's header,
  // and to the header's first item, whose text is the variable's name.
  variable->GetChild(0)->GetChild(0)->GetChild(0)->GetComponent<Corvel::Text>()->SetText("점수");
  // Holds the characters XML must escape and the '#' that separates blocks in the file, so a round
  // trip proves that both survive.
  program.SetInput(sum, 0, 1, "#2 <x&y>");
  SceneObject* ifElse = program.AddBlock("Blocks/IfElse", play);
  SceneObject* notBlock = program.FillInput("Blocks/Not", ifElse, 0, 0);
  program.FillInput("Blocks/KeyPressed", notBlock, 0, 0);
  // Sections 0 and 1 are the two branches of IfElse. Both get blocks, so a load that mixed the
  // branches up would change the text.
  SceneObject* set = program.AddBlock("Blocks/SetVariable", ifElse, 0);
  SceneObject* add = program.AddBlock("Blocks/AddVariable", ifElse, 1);
  program.AddBlock("Blocks/BreakLoop", ifElse, 1);
  SceneObject* keys = program.AddBlock("Blocks/WhenKeyPressed");
  keys->GetTransform()->SetPosition({600, 900, 0});
  SceneObject* color = program.AddBlock("Blocks/ChangeColor", keys);
  Step();
  // Dropdowns that list their options once their block has started.
  program.SetInput(set, 0, 0, "점수");
  program.SetInput(set, 0, 1, "10");
  program.SetInput(add, 0, 0, "점수");
  program.SetInput(keys, 0, 0, "Space");
  program.SetInput(color, 0, 0, "Green");

  float x = 0;
  for (const std::string& kind : LanguageKindNames()) {
    // Kinds come sorted by name, so the canvas is built in the same order on each run.
    SceneObject* block = program.AddBlock("Blocks/" + kind);
    // x grows before it is used, so the kinds stand at 37.5, 75, 112.5 and so on. No two share a
    // position, and half steps put decimals into the saved text.
    block->GetTransform()->SetPosition({x += 37.5f, -200, 0});
  }
  // Blocks start during this frame, and the drop event is raised only after that.
  Step();
  program.Drop();
}

} // namespace

// One row of the naming table: what a pupil types and the file name that comes of it.
struct TypedName {
  const char* typed;
  const char* saved;  // empty: refused
};

class ProgramFileNames : public ::testing::TestWithParam<TypedName> {};

// Characters outside the allowed set are dropped, not replaced, and an ending of .pyx in any case
// becomes .Pyx. So "../../etc/passwd" loses its slashes and becomes "....etcpasswd.Pyx", a plain
// name with no folder in it. "first_try.v2" keeps its own ending and gets .Pyx after it. ".." and
// ".pyx" are refused because no letter or digit is left to name the file. The last argument turns
// the typed text into a test name.
INSTANTIATE_TEST_SUITE_P(
    Typed, ProgramFileNames,
    ::testing::Values(TypedName{"my code.pyx", "mycode.Pyx"}, TypedName{"a/b", "ab.Pyx"},
                      TypedName{"Level3.PYX", "Level3.Pyx"}, TypedName{"first_try.v2", "first_try.v2.Pyx"},
                      TypedName{"내 코드", "내코드.Pyx"}, TypedName{"../../etc/passwd", "....etcpasswd.Pyx"},
                      TypedName{"..\\..\\x", "....x.Pyx"}, TypedName{"tab\there", "tabhere.Pyx"},
                      TypedName{"😀 smile!", "smile.Pyx"}, TypedName{"", ""}, TypedName{"..", ""},
                      TypedName{"!!! ???", ""}, TypedName{".pyx", ""}, TypedName{"/", ""}),
    [](const auto& row) { return ZarvoTest::TextName(row.param.typed); });

TEST_P(ProgramFileNames, KeepOnlyLettersDigitsUnderscoresAndDots) {
  std::string error;
  auto name = Pyx_ProgramFile::FileName(GetParam().typed, &error);
  // Wrapped in a string to compare the text; a bare char pointer would compare addresses.
  if (std::string(GetParam().saved).empty()) {
    // The name is streamed only when the expectation fails, which is just when the optional holds
    // one.
    EXPECT_FALSE(name) << *name;
    EXPECT_EQ(error, "a file name needs at least one letter or digit");
  } else {
    ASSERT_TRUE(name) << error;
    EXPECT_EQ(*name, GetParam().saved);
  }
}

TEST(ProgramFileName, ANulIsDroppedLikeAnyOtherCharacter) {
  // The length of 3 is given by hand. Built from the literal alone, the view would end at the NUL
  // and hold just "a".
  EXPECT_EQ(Pyx_ProgramFile::FileName(std::string_view("a\0b", 3)), "ab.Pyx");
}

TEST_F(ProgramFile, WritesEveryTopLevelBlockFollowedByAHashLine) {
  SceneObject* first = program->AddBlock("Blocks/WhenPlayClicked");
  SceneObject* second = program->AddBlock("Blocks/Wait");
  // Nothing in the test creates the Saves folder, so the save has to make it.
  const fs::path file = folder.Path() / "Saves" / "two.Pyx";
  ASSERT_TRUE(Pyx_ProgramFile::Save(file, program->Env()).ok);
  const std::string text = Read(file);
  // The expected text comes from the serializer itself, which leaves only the joining of the
  // blocks to be checked here.
  auto xml = [](SceneObject* block) {
    return Pyx_BlocksSerializer::SerializableToXML(
        Pyx_BlocksSerializer::BlockToSerializable(block->GetComponent<I_Pyx_Block>()));
  };
  // The hash line follows the last block too, so it ends a block and does not merely stand between
  // two.
  EXPECT_EQ(text, xml(first) + "\n#\n" + xml(second) + "\n#\n");
  // Searching from the end finds the second block. It starts 3 characters after the first one's
  // XML, the length of "\n#\n". The search text also fixes the line break and tab after <Block>.
  EXPECT_EQ(text.rfind("<Block>\n\t<blockName>Wait</blockName>", std::string::npos), xml(first).size() + 3);
  // Nothing but the file itself is left in the folder.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(file.parent_path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"two.Pyx"});
}

TEST_F(ProgramFile, ASaveAndLoadOfEveryBlockKindGivesTheSameProgram) {
  // Choices, nested operations, both branches and the store's kinds are all on the canvas for this
  // round trip.
  BuildEveryKind();
  const std::string saved = Text();
  // These three checks make sure the dropdown choice, the variable's value and its name did reach
  // the text. Without them the comparison at the end could pass with the same part lost on both
  // sides.
  ASSERT_NE(saved.find("<value>Space</value>"), std::string::npos);
  ASSERT_NE(saved.find("<value>점수</value>"), std::string::npos);
  ASSERT_NE(saved.find("<varName>점수</varName>"), std::string::npos);
  const fs::path file = folder.Path() / "every.Pyx";
  ASSERT_TRUE(Pyx_ProgramFile::Save(file, program->Env()).ok);
  // Names and trigger count are taken before the canvas is cleared, as there is nothing to count
  // afterwards.
  const std::vector<std::string> names = TopLevelNames();
  const int triggers = StacksRegistered();

  ClearCanvas();
  // The variable goes as well, so finding it after the load proves that loading brought it back.
  program->Variables()->RemoveVariable("점수");
  // Proves the canvas empty first; otherwise blocks left over from the build could pass for loaded
  // ones.
  ASSERT_EQ(TopLevelNames(), std::vector<std::string>{});
  ASSERT_EQ(StacksRegistered(), 0);
  Pyx_LoadReport report = program->LoadProgram(file);
  ASSERT_TRUE(report.ok) << report.error;
  // Only top-level blocks are counted; those nested inside them are not.
  EXPECT_EQ(report.blocksLoaded, static_cast<int>(names.size()));
  EXPECT_EQ(report.blocksSkipped, 0);
  // The same frame and drop that ended the build, so both texts are taken in the same state.
  Step();
  program->Drop();
  EXPECT_EQ(TopLevelNames(), names);
  EXPECT_EQ(StacksRegistered(), triggers);
  EXPECT_TRUE(program->Variables()->ContainsVariable("점수"));
  EXPECT_EQ(Text(), saved);
}

TEST_F(ProgramFile, LoadingTwoTriggersRegistersBoth) {
  const fs::path file = folder.Write("two.Pyx",
                                     "<Block><blockName>WhenPlayClicked</blockName><position>(0, 0, 0)</position>"
                                     "<isVariable>false</isVariable><varName /><sections /></Block>\n#\n"
                                     "<Block><blockName>WhenKeyPressed</blockName><position>(50, 0, 0)</position>"
                                     "<isVariable>false</isVariable><varName /><sections /></Block>\n#\n");
  // No frame is run between this load and the checks, so both stacks must be registered by the
  // time loading and listing are done.
  Pyx_LoadReport report = program->LoadProgram(file);
  ASSERT_TRUE(report.ok) << report.error;
  EXPECT_EQ(report.blocksLoaded, 2);
  EXPECT_EQ(TopLevelNames(), (std::vector<std::string>{"WhenPlayClicked", "WhenKeyPressed"}));
  EXPECT_EQ(StacksRegistered(), 2);
}

TEST_F(ProgramFile, ALoadThatBreaksPartWayKeepsTheBlocksBeforeAndSaysWhere) {
  // The first 40 characters of the block end inside its position tag, at "<posit", so the second
  // part is cut off. The third part is whole again, to show that loading stops at the break and
  // does not go on past it.
  const fs::path file = folder.Write("broken.Pyx", kWait + "\n#\n" + kWait.substr(0, 40) + "\n#\n" + kWait + "\n#\n");
  Pyx_LoadReport report = program->LoadProgram(file);
  EXPECT_FALSE(report.ok);
  EXPECT_EQ(report.blocksLoaded, 1);
  // A position of 0 means the message starts with this text. Parts are counted from 1, and the
  // total takes in the part that was never reached.
  EXPECT_EQ(report.error.find("'broken.Pyx', block 2 of 3: not XML"), 0u) << report.error;
  EXPECT_EQ(TopLevelNames(), std::vector<std::string>{"Wait"});
}

TEST_F(ProgramFile, SkipsABlockWithoutATemplateAndGoesOn) {
  std::string unknown = kWait;
  // The first "Wait" in the text is the block name, so the rest of the block stays as it was.
  unknown.replace(unknown.find("Wait"), 4, "Teleport");
  const fs::path file = folder.Write("old.Pyx", unknown + "\n#\n" + kWait + "\n#\n");
  Pyx_LoadReport report = program->LoadProgram(file);
  // A block without a template is no failure: the report stays ok and the loss shows in the
  // skipped count and the list of unplaced blocks.
  EXPECT_TRUE(report.ok);
  EXPECT_EQ(report.blocksLoaded, 1);
  EXPECT_EQ(report.blocksSkipped, 1);
  EXPECT_EQ(report.unplaced, (std::vector<Pyx_UnplacedBlock>{{"Teleport", 1}}));
  EXPECT_EQ(TopLevelNames(), std::vector<std::string>{"Wait"});
}

// A block nested in another is left out as a top-level one is, and named
// with its line: in a body, in an input, and in a later part of the file.
TEST_F(ProgramFile, NamesEveryBlockItCouldNotPlaceWithItsLine) {
  const std::string play = "<Block>\n<blockName>WhenPlayClicked</blockName>\n<position>(0, 0, 0)</position>\n"
                           "<isVariable>false</isVariable><varName />\n<sections><Section>\n<childBlocks>\n"
                           "<Block><blockName>Fly</blockName><position>(0, 0, 0)</position>"
                           "<isVariable>false</isVariable><varName /><sections /></Block>\n"
                           "</childBlocks>\n<inputs /></Section></sections>\n</Block>";
  const std::string wait = "<Block>\n<blockName>Wait</blockName>\n<position>(0, 0, 0)</position>\n"
                           "<isVariable>false</isVariable><varName />\n<sections><Section><childBlocks />\n<inputs>\n"
                           "<Input><isOperation>true</isOperation><value />\n<operation><Block>"
                           "<blockName>Teleport</blockName><position>(0, 0, 0)</position>"
                           "<isVariable>false</isVariable><varName /><sections /></Block></operation></Input>\n"
                           "</inputs></Section></sections>\n</Block>";
  const fs::path file = folder.Write("nested.Pyx", play + "\n#\n" + wait + "\n#\n");
  Pyx_LoadReport report = program->LoadProgram(file);
  ASSERT_TRUE(report.ok) << report.error;
  // Both outer blocks still load; only what was nested in them is left out.
  EXPECT_EQ(report.blocksLoaded, 2);
  EXPECT_EQ(report.unplaced, (std::vector<Pyx_UnplacedBlock>{{"Fly", 7}, {"Teleport", 19}}));
  EXPECT_EQ(report.UnplacedText(), "no block named 'Fly' (line 7); no block named 'Teleport' (line 19)");
  EXPECT_EQ(TopLevelNames(), (std::vector<std::string>{"WhenPlayClicked", "Wait"}));
}

namespace {

// One saved value, the kind of block it is saved in, and what must come of it.
struct SavedNumberCase {
  const char* name;
  const char* block;
  const char* saved;
  const char* loaded;  // what the input holds afterwards
  bool told;           // listed as no number
};

// Gives a block with one typed value as its first input, closed by a hash line so that the text is
// a whole file.
std::string OneInput(const std::string& block, const std::string& value) {
  return "<Block>\n<blockName>" + block + "</blockName>\n<position>(0, 0, 0)</position>\n"
         "<isVariable>false</isVariable><varName />\n<sections><Section><childBlocks />\n<inputs>\n"
         "<Input><isOperation>false</isOperation><value>" + value + "</value></Input>\n"
         "</inputs></Section></sections>\n</Block>\n#\n";
}

} // namespace

// A word saved where a number goes is told, with its block and input; a
// number saved in a form an input would not take as typed comes in as
// plain digits; an input that takes text keeps any text.
TEST_F(ProgramFile, TellsAWordSavedWhereANumberGoes) {
  // The largest finite float written out in full. It is kept in a string of its own because the
  // rows below hold pointers into it.
  const std::string largest = "340282346638528859811704183484516925440";
  // Covers three outcomes. "1e3" is a number, so it comes in as 1000 and is not told. "1e39" is
  // more than a float holds and is brought down to the largest one, as is "Infinity". "2 seconds"
  // keeps its digit but is told, because more than a number was saved. "six" is told in Wait but
  // kept in Sum, whose input takes text.
  const SavedNumberCase cases[] = {
      {"a word as a wait", "Wait", "six", "", true},
      {"a word as a repeat count", "Repeat", "ten", "", true},
      {"letters around digits", "Wait", "2 seconds", "2", true},
      {"a number", "Repeat", "6", "6", false},
      {"a fraction", "Wait", "0.5", "0.5", false},
      {"nothing", "Wait", "", "", false},
      {"an exponent", "Wait", "1e3", "1000", false},
      {"beyond a float", "Repeat", "1e39", largest.c_str(), false},
      {"infinity", "Wait", "Infinity", largest.c_str(), false},
      {"a word as a random's bound", "Random", "one", "", true},
      {"a word in a sum", "Sum", "six", "six", false},
  };
  for (const SavedNumberCase& c : cases) {
    // Each case starts from an empty canvas, so the front of the list below is the block of this
    // case.
    program->Env()->ClearBlocks();
    Step();
    const fs::path file = folder.Write("numbers.Pyx", OneInput(c.block, c.saved));
    Pyx_LoadReport report = program->LoadProgram(file);
    ASSERT_TRUE(report.ok) << c.name << ": " << report.error;
    ASSERT_EQ(TopLevelNames(), std::vector<std::string>{c.block}) << c.name;
    SceneObject* block = program->Env()->BlocksList().front()->Transform()->Owner();
    EXPECT_EQ(Pyx_ProgramBuilder::InputOf(block, 0, 0)->StringValue(), c.loaded) << c.name;
    if (c.told) {
      // The report counts inputs from 1, as a pupil would, while InputOf above counts from 0. It
      // keeps the saved word, although the input itself may now be empty.
      EXPECT_EQ(report.notNumbers, (std::vector<Pyx_NotANumber>{{c.block, 1, c.saved}})) << c.name;
      EXPECT_EQ(report.NotNumbersText(), fmt::format("'{}' is no number (block '{}', input 1)", c.saved, c.block));
    } else {
      EXPECT_TRUE(report.notNumbers.empty()) << c.name << ": " << report.NotNumbersText();
    }
  }
}

// A world without a canvas never lays out; loading a program into it and
// clearing the canvas again and again, as a fuzzer or a checker does, must
// leave nothing of the cleared blocks behind: not in the scene, not among
// the hub's listeners, not in the layout rebuilder's lists.
TEST_F(ProgramFile, LoadingAndClearingAgainAndAgainKeepsNothingOfTheClearedBlocks) {
  BuildEveryKind();
  const std::string saved = Text();
  // The count below is taken with the canvas already cleared once, so it holds just what stays in
  // a world without blocks.
  ClearCanvas();
  const std::size_t objects = world->ObjectCount();
  // The highest count seen after a clear. Looking only at the end would miss a list that grew
  // during the loop and was emptied late.
  std::size_t mostHeld = 0;
  for (int load = 0; load < 30; ++load) {
    // Loads from the string, which keeps the disk out of the loop.
    Pyx_LoadReport report = Pyx_ProgramFile::LoadText(saved, program->Env());
    ASSERT_TRUE(report.ok) << report.error;
    ClearCanvas();
    mostHeld = std::max(mostHeld, Corvel::LayoutRebuilder::HeldEntries());
  }
  // Compared exactly: a single object kept per load would add thirty.
  EXPECT_EQ(world->ObjectCount(), objects);
  EXPECT_EQ(program->Events()->ListenerCount(PyxEtenvTypes::OnPointerUpEnd), 0u);
  EXPECT_EQ(StacksRegistered(), 0);
  // One load marks about a hundred layout roots; thirty loads kept would be
  // thousands.
  EXPECT_LE(mostHeld, 300u);
}

// A file that must be refused, with a part of the message that tells why.
struct BadFile {
  const char* name;
  std::string content;
  const char* errorPart;
};

// Takes the folder and helpers from ProgramFile and adds the table row as its parameter.
class ProgramFileBad : public ProgramFile, public ::testing::WithParamInterface<BadFile> {};

// The rows fail at different stages: text that is no XML, sound XML whose root is not a Block, and
// a file refused for its size. The last is ten megabytes of spaces, so its message must speak of
// the size and not of bad XML.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgramFileBad,
    ::testing::Values(BadFile{"NotXml", "GIF89a\x01\x02\x03", "block 1 of 1: not one XML element"},
                      BadFile{"OtherXml", "<?xml version=\"1.0\"?>\n<html><body/></html>\n",
                              "expected a 'Block' element, found 'html'"},
                      BadFile{"Huge", std::string(10u * 1024u * 1024u, ' '), "more than a program file can be"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_P(ProgramFileBad, IsRefusedWithAReason) {
  const fs::path file = folder.Write("bad.Pyx", GetParam().content);
  Pyx_LoadReport report = program->LoadProgram(file);
  EXPECT_FALSE(report.ok);
  // Searched for anywhere in the message, since the row holds only the part that gives the reason.
  EXPECT_NE(report.error.find(GetParam().errorPart), std::string::npos) << report.error;
  EXPECT_EQ(TopLevelNames(), std::vector<std::string>{});
}

TEST_F(ProgramFile, EmptyAndMissingFiles) {
  // An empty file is a program without blocks and loads as one. Only a file that is not there is
  // an error.
  Pyx_LoadReport empty = program->LoadProgram(folder.Write("empty.Pyx", ""));
  EXPECT_TRUE(empty.ok);
  EXPECT_EQ(empty.blocksLoaded, 0);
  Pyx_LoadReport missing = program->LoadProgram(folder.Path() / "gone.Pyx");
  EXPECT_FALSE(missing.ok);
  EXPECT_EQ(missing.error, "no program file 'gone.Pyx'");
  // The path exists but is a folder. Only the refusal is checked, not its wording.
  Pyx_LoadReport folderItself = program->LoadProgram(folder.Path());
  EXPECT_FALSE(folderItself.ok);
}

TEST_F(ProgramFile, AHashTypedIntoABlockIsNoSeparator) {
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  // Saved as part of a value, so the hash never stands alone on its line, which is what makes a
  // separator.
  program->SetInput(wait, 0, 0, "#");
  const std::string saved = Text();
  ClearCanvas();
  ASSERT_TRUE(Pyx_ProgramFile::LoadText(saved, program->Env()).ok);
  EXPECT_EQ(Text(), saved);
  // Traces the rules of splitting. "#\r" counts as a hash line, so Windows line ends work, and the
  // part before it keeps its own. The blank part between two hash lines is dropped. The hash
  // inside "b#c" stays, and the last one separates even without a line end.
  EXPECT_EQ(Pyx_ProgramFile::SplitParts("a\r\n#\r\n\n#\nb#c\n#"), (std::vector<std::string_view>{"a\r\n", "b#c\n"}));
}

TEST_F(ProgramFile, AFailedSaveLeavesTheOldFileWhole) {
  const fs::path file = folder.Write("keep.Pyx", "the program saved before");
  BuildEveryKind();
  // A disk that fills up part-way through the write: the file size limit
  // makes write() fail with EFBIG once 64 bytes are written.
  struct rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Unless ignored, SIGXFSZ would end the whole test program at the limit, and write() would never
  // get to return its error.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = before;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // afterwards.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  Pyx_FileResult result = Pyx_ProgramFile::Save(file, program->Env());
  // Limit and handler are put back before anything is checked, because the limit holds for each
  // file this process writes, the test's own output included.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("cannot write"), std::string::npos) << result.error;
  // The old text is still there in full, so the save did not open the file itself for writing
  // before it had the whole new text.
  EXPECT_EQ(Read(file), "the program saved before");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
  // The partly written temporary has been removed as well.
  EXPECT_EQ(names, std::vector<std::string>{"keep.Pyx"});

  // The same save works once the limit is gone, which shows that the limit was the reason it
  // failed.
  ASSERT_TRUE(Pyx_ProgramFile::Save(file, program->Env()).ok);
  EXPECT_EQ(Read(file), Text());
}

// Only the last ending counts, so "c.pyx.txt" is left out, and so is a folder named like a
// program. The list is sorted: "a.PYX" comes first although it was written second. A missing
// folder gives an empty list.
TEST_F(ProgramFile, ListsProgramFilesInAnyLetterCase) {
  folder.Write("b.Pyx", "");
  folder.Write("a.PYX", "");
  folder.Write("c.pyx.txt", "");
  folder.Write("notes.txt", "");
  fs::create_directories(folder.Path() / "folder.pyx");
  EXPECT_EQ(Pyx_ProgramFile::List(folder.Path()), (std::vector<std::string>{"a.PYX", "b.Pyx"}));
  EXPECT_EQ(Pyx_ProgramFile::List(folder.Path() / "missing"), std::vector<std::string>{});
}

// A game killed in the middle of a save leaves its hidden temporary file;
// the next time the saves folder is listed (the load menu opens), it goes.
TEST_F(ProgramFile, AnUnfinishedSaveOfAKilledGameIsRemovedWhenTheFolderIsNextListed) {
  const fs::path file = folder.Write("keep.Pyx", "the program saved before");
  // Far more than 64 bytes, so the child is stopped in the middle of its write.
  const std::string program(4096, 'x');
  for (int i = 0; i < 3; ++i) {
    // The child process is killed by the signal itself, so no code of the save gets to tidy up
    // after it. The error returned by the lambda would show up here only if the child lived.
    EXPECT_EQ(RunInChild(ChildRule::KilledWritingPast64Bytes,
                         [&] { return Pyx_ProgramFile::WriteWhole(file, program).error; }),
              "child ended by signal " + std::to_string(SIGXFSZ));
  }
  int left = 0;
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename();
    // The temporary's name is a dot, the file's name, a part that differs from save to save, and
    // ".tmp". Three killed saves therefore leave three files.
    if (name.starts_with(".keep.Pyx.") && name.ends_with(".tmp")) ++left;
  }
  ASSERT_EQ(left, 3) << "each killed save left its temporary";
  // Listing both removes the temporaries and leaves them out of its answer.
  EXPECT_EQ(Pyx_ProgramFile::List(folder.Path()), std::vector<std::string>{"keep.Pyx"});
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path())) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"keep.Pyx"});
  EXPECT_EQ(Read(file), "the program saved before");
}

TEST(DataFolder, DefaultsToTheUsersDataFolderAndCanBeSet) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied at once, because setenv may make the pointer from getenv invalid.
  const std::string kept = old ? old : "";
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("XDG_DATA_HOME", "/srv/pupil/data", 1);
  EXPECT_EQ(Pyx_DataFolder::Get(), fs::path("/srv/pupil/data/zarvo/Data/08. Zarvo/Pyxworks"));
  EXPECT_EQ(Pyx_DataFolder::SavesFolder(), fs::path("/srv/pupil/data/zarvo/Data/08. Zarvo/Pyxworks/Saves"));
  // A relative path in XDG_DATA_HOME is ignored, and the default below HOME is used in its place.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  setenv("HOME", "/home/pupil", 1);
  EXPECT_EQ(Pyx_DataFolder::Get(), fs::path("/home/pupil/.local/share/zarvo/Data/08. Zarvo/Pyxworks"));
  // A folder set by hand wins over the environment and is used as it is, with just Saves added.
  Pyx_DataFolder::Set("/tmp/elsewhere");
  EXPECT_EQ(Pyx_DataFolder::SavesFolder(), fs::path("/tmp/elsewhere/Saves"));
  Pyx_DataFolder::Set({});
  setenv("HOME", home.c_str(), 1);
  // A variable that was not set before is removed again, as an empty one is not the same as none.
  if (old) {
    setenv("XDG_DATA_HOME", kept.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(ProgramFile, OneBlockGoesToCodeTxtAndComesBack) {
  // Sends the Saves folder into the test's own folder, away from the user's data.
  Pyx_DataFolder::Set(folder.Path());
  SceneObject* wait = program->AddBlock("Blocks/Wait");
  program->SetInput(wait, 0, 0, "7");
  ASSERT_TRUE(Pyx_BlocksSerializer::SaveBlock(wait->GetComponent<I_Pyx_Block>()));
  EXPECT_TRUE(fs::exists(folder.Path() / "Saves" / "code.txt"));
  // Takes no path: it reads back the block that SaveBlock has just put in the Saves folder.
  SceneObject* back = Pyx_BlocksSerializer::Load();
  // Reset before the assertion below, which leaves the test at once when it fails. The setting is
  // shared by the whole process.
  Pyx_DataFolder::Set({});
  ASSERT_NE(back, nullptr);
  // The first Wait is still on the canvas, so this one is a second block that loading placed under
  // the environment.
  EXPECT_EQ(back->Parent(), program->Env()->Owner());
  EXPECT_EQ(Pyx_ProgramBuilder::InputOf(back, 0, 0)->StringValue(), "7");
}
