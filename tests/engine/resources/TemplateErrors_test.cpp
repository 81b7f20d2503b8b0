// Every kind of bad template content: one error naming the file and the JSON
// path, no template, and nothing built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Template.h"
#include "support/TestComponents.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Feeds faulty templates to Template and checks that each is refused with a single logged error
// and no change to the world. The constructor registers the test component types first, because
// the faults in types, fields and references are found by looking those types up. Each test notes
// the object count, parses or converts its input, and hands the result to ExpectRefused, which
// reads the log and world shared through the fixture. The log therefore has to be empty before
// each refused input. Two tests near the end cover the other side: input at the depth limit and
// unknown keys, which load without a word.
class TemplateErrorsTest : public WorldFixture {
protected:
  TemplateErrorsTest() { RegisterTestTypes(); }

  // Asserts the one error line and that the world is as it was.
  void ExpectRefused(const std::optional<Template>& loaded, const std::string& source, const std::string& line,
                     std::size_t objectsBefore) {
    EXPECT_FALSE(loaded.has_value()) << line;
    // An ASSERT leaves only this helper, not the calling test. It keeps front() off an empty log,
    // and the table loop still goes on to its next row.
    ASSERT_EQ(log->Entries().size(), 1u) << line;
    const LogEntry& entry = log->Entries().front();
    EXPECT_EQ(entry.level, LogLevel::Error);
    // Searching backwards from position 0 can match only at position 0, so this asks whether the
    // message starts with the source name.
    EXPECT_EQ(entry.message.rfind(source + ": ", 0), 0u) << entry.message;
    // The wanted text may sit anywhere in the message, so a row can give just the part that
    // matters.
    EXPECT_NE(entry.message.find(line), std::string::npos) << "wanted: " << line << "\n   got: " << entry.message;
    EXPECT_EQ(world->ObjectCount(), objectsBefore) << line;
  }
};

// One row of the table. Where line repeats the file name, it also pins that the path follows
// directly: "Blocks/Bad.json: id: ..." can only be the root's id, while a bare "id: ..." would
// match a child's as well.
struct BadTemplate {
  const char* content;
  const char* line;  // what the error must say, after the file name
};

// Indexes in the paths count from zero, so children[1].name is the second child's name. Several
// rows put a valid neighbour before the fault to prove the index: in steps [1, "x"] the error must
// be at steps[1]. 1e400 is well-formed JSON but exceeds the range of a double, so the parser
// itself refuses it, as it does the long negative integer, of which only the first digits are
// compared. The duplicate id row reports the second holder's path and names the first, the root's
// own id. A new row must cause exactly one error.
const std::vector<BadTemplate> kBadTemplates = {
    // The file as a whole
    {R"({"name": "A",)", "Blocks/Bad.json: malformed JSON"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"speed": 1e400}}]})",
     "Blocks/Bad.json: malformed JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
    {R"({"name": "A", "layer": -99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999})",
     "Blocks/Bad.json: malformed JSON: [json.exception.out_of_range.406] number overflow parsing '-9999"},
    {R"([1, 2])", "Blocks/Bad.json: expected an object with at least a \"name\""},
    {R"({"active": true})", "Blocks/Bad.json: name: missing: every object needs a name"},
    // The shape of a node
    {R"({"name": 5})", "name: expected a string"},
    {R"({"name": "A", "active": "yes"})", "active: expected true or false"},
    {R"({"name": "A", "layer": 1.5})", "layer: expected an integer"},
    {R"({"name": "A", "tag": 3})", "tag: expected a string"},
    {R"({"name": "A", "position": [1, 2]})", "position: expected an array [x, y, z]"},
    {R"({"name": "A", "rotation": "up"})", "rotation: expected Euler degrees [x, y, z] or a quaternion"},
    {R"({"name": "A", "scale": [1, 1, "x"]})", "scale: expected an array [x, y, z]"},
    {R"({"name": "A", "id": 7})", "id: expected a string"},
    {R"({"name": "A", "id": ""})", "Blocks/Bad.json: id: an id cannot be empty"},
    {R"({"name": "A", "children": {}})", "children: expected an array"},
    {R"({"name": "A", "children": [{"name": "B"}, {"id": "x"}]})", "children[1].name: missing"},
    {R"({"name": "A", "children": [{"name": "B", "children": [7]}]})",
     "children[0].children[0]: expected an object"},
    {R"({"name": "A", "components": {"type": "Spinner"}})", "components: expected an array"},
    {R"({"name": "A", "components": ["Spinner"]})", "components[0]: expected an object with a \"type\""},
    {R"({"name": "A", "components": [{"fields": {}}]})", "components[0].type: missing"},
    {R"({"name": "A", "components": [{"type": 1}]})", "components[0].type: expected a string"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": [1]}]})",
     "components[0].fields: expected an object of field values"},
    // Types
    {R"({"name": "A", "components": [{"type": "Spinr"}]})", "components[0].type: unknown component type 'Spinr'"},
    {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Wheel"}, {"type": "Nope"}]}]})",
     "children[0].components[1].type: unknown component type 'Nope'"},
    {R"({"name": "A", "components": [{"type": "AbstractPart"}]})",
     "components[0].type: 'AbstractPart' is abstract and cannot be created"},
    {R"({"name": "A", "components": [{"type": "Plate"}, {"type": "Plate"}]})",
     "components[1].type: a second transform; an object has exactly one"},
    // Fields
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"sped": 1}}]})",
     "components[0].fields.sped: Spinner has no field 'sped'"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"count": "three"}}]})",
     "components[0].fields.count: expected an integer"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"speed": "fast"}}]})",
     "components[0].fields.speed: expected a number"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"steps": [1, "x"]}}]})",
     "components[0].fields.steps[1]: expected an integer"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"tint": "#GG0000"}}]})",
     "components[0].fields.tint: expected a colour"},
    {R"({"name": "A", "components": [{"type": "FastSpinner", "fields": {"turbo": 1, "axis": [0, 1]}}]})",
     "components[0].fields.axis: expected an array [x, y, z]"},
    {R"({"name": "A", "components": [{"type": "Wheel"}, {"type": "Spinner", "fields": {"mode": "x"}}]})",
     "components[1].fields.mode: expected an integer (or a text holding one)"},
    // References and ids
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"target": "cube"}}]})",
     "components[0].fields.target: no object in this template has the id 'cube'"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"target": 5}}]})",
     "components[0].fields.target: expected an object id or null"},
    {R"({"name": "A", "components": [{"type": "Spinner", "fields": {"partner": "cube"}}],
        "children": [{"name": "Cube", "id": "cube", "components": [{"type": "Wheel"}]}]})",
     "components[0].fields.partner: object 'cube' has no Spinner"},
    {R"({"name": "A", "id": "root", "components": [{"type": "Spinner", "fields": {"wheel": "root"}}]})",
     "components[0].fields.wheel: object 'root' has no ISpinTarget"},
    {R"({"name": "A", "id": "root",
        "components": [{"type": "Spinner", "fields": {"waypoints": ["root", "nowhere"]}}]})",
     "components[0].fields.waypoints[1]: no object in this template has the id 'nowhere'"},
    {R"({"name": "A", "id": "a", "children": [{"name": "B", "children": [{"name": "C", "id": "a"}]}]})",
     "children[0].children[0].id: duplicate id 'a' (first at id)"},
};

TEST_F(TemplateErrorsTest, EachBadInputGivesOneErrorNamingTheFileAndThePath) {
  // With an object already in the world, the count would also show a refused load that removed
  // something, not only one that added.
  SceneObject::Create("bystander");
  for (const BadTemplate& bad : kBadTemplates) {
    // The previous row's error would otherwise count as a second entry and fail this row.
    log->Clear();
    // Taken in a statement of its own: as an argument beside ParseText it could be evaluated after
    // the parse, as C++ fixes no order between arguments. Counting again for each row keeps one
    // row's leak from failing the rest.
    std::size_t before = world->ObjectCount();
    ExpectRefused(Template::ParseText(bad.content, "Blocks/Bad.json"), "Blocks/Bad.json", bad.line, before);
  }
}

// A tree is read and built one level per call: a chain of 50,000 children
// is refused before it is walked, and one at the cap still loads.
TEST_F(TemplateErrorsTest, ATreeNestedTooDeepIsRefusedBeforeItIsWalked) {
  // Each level opens an object and an array, and the leaf adds one more object, so the JSON depth
  // is 2 * levels + 1. For 127 that is 255, within the limit of 256; 128 would give 257. The text
  // is built by loops, so making the deep chain needs no recursion here.
  auto chain = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += R"({"name": "a", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text;
  };
  const std::size_t before = world->ObjectCount();
  ExpectRefused(Template::ParseText(chain(50'000), "Blocks/Deep.json"), "Blocks/Deep.json",
                "malformed JSON: JSON nested more than 256 levels deep", before);
  // Drops the expected refusal, so that the empty log below speaks for the second chain alone.
  log->Clear();
  EXPECT_TRUE(Template::ParseText(chain(127), "Blocks/Deep.json").has_value());
  EXPECT_TRUE(log->Entries().empty());
}

// Unknown keys are passed over beside a node's own keys and beside a component's type. Inside
// "fields" the rule is the opposite: the table's "sped" row is an error.
TEST_F(TemplateErrorsTest, UnknownKeysOfANodeAreIgnored) {
  auto loaded = Template::ParseText(R"({"name": "A", "colour": "red", "components": [{"type": "Wheel", "note": 1}]})",
                                    "Blocks/Extra.json");
  EXPECT_TRUE(loaded.has_value());
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(TemplateErrorsTest, TemplatesBuiltInCodeAreCheckedTheSameWay) {
  TemplateNode board{.name = "Board"};
  board.AddComponent("Spinner", {{"partner", "tile"}});
  // AddChild returns the new child, so the Wheel goes on the tile and not on the board. The id is
  // therefore found, but the object carrying it has no Spinner for partner to refer to.
  board.AddChild({.name = "Tile", .id = "tile"}).AddComponent("Wheel");
  std::size_t before = world->ObjectCount();
  // The source here is just a label for messages; the content comes from the node. The fault shows
  // in FromNode already, before anything is instantiated.
  ExpectRefused(Template::FromNode(board, "01. Levels/Level01-01.board"), "01. Levels/Level01-01.board",
                "components[0].fields.partner: object 'tile' has no Spinner", before);
}

} // namespace
