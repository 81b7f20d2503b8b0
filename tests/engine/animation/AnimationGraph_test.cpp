// Controller files read from a temporary resource store: what a good file
// gives, each refusal with the place it names, and the check of what a
// game's code relies on.
#include "engine/animation/AnimationGraph.h"

#include <gtest/gtest.h>

#include "engine/reflection/EngineTypes.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Provides a store with one small model in it, whose only part is Body. Each test writes its own
// controller text beside that model through LoadText and looks at the graph, or at the errors in
// the log.
class AnimationGraphTest : public WorldFixture {
protected:
  AnimationGraphTest() {
    RegisterEngineTypes();
    Resources::SetRoot(folder.Path());
    folder.Write("Models/Scal.model.json", R"({"parts": [{"name": "Body", "mesh": "Box"}]})");
  }
  // The root is static, so it must not go on pointing at a folder that is deleted with this
  // fixture.
  ~AnimationGraphTest() override { Resources::SetRoot({}); }

  // Loads the text as the controller "Models/Scal" and returns null if it is refused. Clearing the
  // log first makes the counts cover this load alone. Clearing the cache is needed because every
  // call reuses the same path, and an earlier graph could otherwise come back in place of the new
  // text.
  std::shared_ptr<const AnimationGraph> LoadText(const std::string& json) {
    log->Clear();
    Resources::ClearCache();
    folder.Write("Models/Scal.controller.json", json);
    return Resources::Load<AnimationGraph>("Models/Scal");
  }

  TempFolder folder;
};

// A graph with an attack that needs the trigger and an exit after 0.5 s.
const char* kScal = R"({"model": "Models/Scal", "triggers": ["Attack", "Idle"], "defaultState": "Idle",
  "states": [{"name": "Idle", "length": 1, "loop": true},
             {"name": "Attack", "length": 0.5, "tracks": {"Body": [{"time": 1, "scale": [1, 2, 1]},
                                                                   {"time": 0, "scale": [1, 1, 1]}]}}],
  "transitions": [{"from": "Idle", "to": "Attack", "trigger": "Attack"},
                  {"from": "Attack", "to": "Idle", "exitTime": 1}]})";

// The type asked for picks the file: loading the graph and loading the model under one path both
// succeed and give different resources.
TEST_F(AnimationGraphTest, AControllerSharesItsPathWithItsModel) {
  auto graph = LoadText(kScal);
  ASSERT_NE(graph, nullptr);
  EXPECT_NE(Resources::Load<Model>("Models/Scal"), nullptr) << "the model is still found under the same path";
  EXPECT_EQ(graph->Name(), "Scal");
  EXPECT_EQ(graph->ResourcePath(), "Models/Scal");
  EXPECT_EQ(graph->ModelPath(), "Models/Scal");
  // DefaultState is an index into States, not a name.
  EXPECT_EQ(graph->States()[graph->DefaultState()].name, "Idle");
  // Transitions keep the order of the file, so the second is the one that leaves Attack by exit
  // time.
  ASSERT_EQ(graph->Transitions().size(), 2u);
  EXPECT_EQ(graph->Transitions()[1].exitTime, 1.0f);
  const AnimationTrack& track = graph->States()[1].tracks.at(0);
  ASSERT_EQ(track.scale.size(), 2u);
  // The text lists the key at time 1 before the key at time 0. Whoever samples the track can rely
  // on ascending times whatever order the file has.
  EXPECT_EQ(track.scale[0].time, 0.0f) << "keys are sorted by time";
  EXPECT_EQ(graph->AnimatedParts(), std::vector<std::string>{"Body"});
  EXPECT_TRUE(log->Entries().empty());
}

// The message is a fragment that the logged error has to contain. It starts with the place inside
// the JSON, such as states[1].name, with indices counted from 0.
struct BadControllerCase {
  const char* name;
  const char* json;
  const char* message;
};

// A bad file gives no graph at all, not a partial one, and exactly one error that names both the
// file and the place in it.
TEST_F(AnimationGraphTest, BadControllersAreRefusedWithThePlaceOfTheProblem) {
  // Loading stops at the first problem. The misspelt key shows it: that text also lacks its states
  // and its default state, yet only the unknown key is reported. A new case should therefore hold
  // one flaw, or expect the message of the check that comes first.
  const BadControllerCase cases[] = {
      {"not JSON", R"({"states": [)", "Models/Scal.controller.json: not valid JSON"},
      {"no states", R"({"defaultState": "Idle"})", "states: expected a non-empty array of states"},
      {"a misspelt key", R"({"state": []})", "state: unknown key"},
      {"no default state", R"({"states": [{"name": "Idle", "length": 1}]})", "defaultState: missing the default state"},
      {"an unknown default state", R"({"defaultState": "Sleep", "states": [{"name": "Idle", "length": 1}]})",
       "defaultState: no state named 'Sleep'"},
      {"a nameless state", R"({"defaultState": "Idle", "states": [{"length": 1}]})",
       "states[0].name: every state needs a name"},
      {"a state twice", R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1}, {"name": "Idle", "length": 2}]})",
       "states[1].name: a second state named 'Idle'"},
      {"a state of no length", R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 0}]})",
       "states[0].length: expected the state's length in seconds, above 0"},
      {"an unknown state in a transition",
       R"({"defaultState": "Idle", "triggers": ["Attack"], "states": [{"name": "Idle", "length": 1}],
           "transitions": [{"from": "Idle", "to": "Attack", "trigger": "Attack"}]})",
       "transitions[0].to: no state named 'Attack'"},
      {"an undeclared trigger",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1}],
           "transitions": [{"from": "*", "to": "Idle", "trigger": "Idle"}]})",
       "transitions[0].trigger: not one of the declared triggers"},
      {"a transition with no condition",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1}], "transitions": [{"from": "Idle", "to": "Idle"}]})",
       "transitions[0]: a transition needs either a trigger or an exitTime"},
      {"an exit from any state",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1}], "transitions": [{"from": "*", "to": "Idle", "exitTime": 1}]})",
       "transitions[0].exitTime: a transition from any state needs a trigger"},
      {"keyframes naming no part",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "tracks": {"": [{"time": 0, "scale": [1, 1, 1]}]}}]})",
       "states[0].tracks.: keyframes that name no part"},
      {"keyframes for a part the model lacks",
       R"({"model": "Models/Scal", "defaultState": "Idle",
           "states": [{"name": "Idle", "length": 1, "tracks": {"Tail": [{"time": 0, "scale": [1, 1, 1]}]}}]})",
       "states[0].tracks.Tail: keyframes for a part that the model 'Models/Scal' does not have"},
      {"a missing model", R"({"model": "Models/Nobody", "defaultState": "Idle", "states": [{"name": "Idle", "length": 1}]})",
       "model: no model loads from 'Models/Nobody'"},
      {"a key past the end",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "tracks": {"Body": [{"time": 1.5, "scale": [1, 1, 1]}]}}]})",
       "states[0].tracks.Body[0].time: expected a normalised time from 0 to 1"},
      {"a key that moves nothing",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "tracks": {"Body": [{"time": 0}]}}]})",
       "states[0].tracks.Body[0]: a key moves nothing"},
      {"a short position",
       R"({"defaultState": "Idle", "states": [{"name": "Idle", "length": 1, "tracks": {"Body": [{"time": 0, "position": [1, 2]}]}}]})",
       "states[0].tracks.Body[0].position"},
  };
  for (const BadControllerCase& c : cases) {
    // All cases run in one test, so the trace is what tells a failing case from the others.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LoadText(c.json), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    // The messages below call back() when they fail, which is undefined on an empty list, so an
    // empty log has to end the test here.
    ASSERT_FALSE(log->Entries().empty());
    EXPECT_TRUE(log->Contains("Models/Scal.controller.json")) << log->Entries().back().message;
    EXPECT_TRUE(log->Contains(c.message)) << log->Entries().back().message;
  }
}

// Unlike the messages for bad files, the text here is compared whole, so changed wording in Check
// shows as a failure.
struct RequirementCase {
  const char* name;
  AnimationRequirements requirements;
  const char* missing; // null when the graph meets them
};

// Check takes what game code needs from a graph, namely triggers, states, how a state is entered
// and how long it plays, and answers with the first thing lacking or with nullopt.
TEST_F(AnimationGraphTest, RequirementsNameWhatTheGraphLacks) {
  // All cases are measured against kScal, where Attack ends at exit time 1 of 0.5 s. A need of 0.4
  // s is met, but 0.5 s is not, because the state must play for longer than the time given.
  // kUntilLeft is met by Idle, which loops and has no timed exit, and not by Attack.
  const RequirementCase cases[] = {
      {"all there", {{"Attack", "Idle"}, {{"Attack", "Attack", 0.4f}, {"Idle"}}}, nullptr},
      {"a missing trigger", {{"Jump"}, {}}, "lacks the trigger 'Jump'"},
      {"a missing state", {{}, {{"Monster_Attack"}}}, "lacks the state 'Monster_Attack'"},
      {"a trigger that leads elsewhere", {{}, {{"Attack", "Idle"}}},
       "the trigger 'Idle' does not lead from 'Idle' into 'Attack'"},
      {"a state that ends too soon", {{}, {{"Attack", "", 0.5f}}},
       "the state 'Attack' ends on its own after 0.500000 s, but must play for longer than 0.500000 s"},
      {"a state that must wait for a trigger", {{}, {{"Attack", "", RequiredState::kUntilLeft}}},
       "the state 'Attack' must wait for a trigger, but ends on its own"},
      {"a looping state waits", {{}, {{"Idle", "", RequiredState::kUntilLeft}}}, nullptr},
      {"a trigger left set would end the state", {{}, {{"Idle", "", 0, {"Attack"}}}},
       "the trigger 'Attack' may still be set when 'Idle' starts, and would end it"},
      {"a trigger that leads into the state does not end it", {{}, {{"Attack", "", 0, {"Attack", "Idle"}}}}, nullptr},
  };
  // Loaded once for every case: the graph is const, so no check can change what the next one sees.
  auto graph = LoadText(kScal);
  ASSERT_NE(graph, nullptr);
  for (const RequirementCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<std::string> missing = graph->Check(c.requirements);
    // The null case needs its own branch: comparing the optional with a null const char* would
    // build or compare a string from a null pointer, which is undefined.
    if (!c.missing) EXPECT_EQ(missing, std::nullopt);
    else EXPECT_EQ(missing, c.missing);
  }
}

// The file itself is good in both calls, and only the requirements differ. A graph that lacks one
// is treated like a failed load: null, and an error with the file's name in front of Check's text.
TEST_F(AnimationGraphTest, LoadingWithRequirementsRefusesAGraphThatLacksThem) {
  // Writes the file and clears the log, so the single error counted below comes from the refused
  // load.
  LoadText(kScal);
  EXPECT_NE(AnimationGraph::Load("Models/Scal", {{"Attack"}, {}}), nullptr);
  EXPECT_EQ(AnimationGraph::Load("Models/Scal", {{"Jump"}, {}}), nullptr);
  EXPECT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log->Contains("Models/Scal.controller.json: lacks the trigger 'Jump'"));
}

} // namespace
