/*
 * Reads controller files into animation graphs and checks graphs against what their users require.
 * Import gets the JSON, and Parse runs the reader over a fresh graph and either returns it whole
 * or logs the first problem and drops it. The reader turns the names of states, triggers and parts
 * into indices, so that playing a graph needs no lookup by name for them. Load adds the check of
 * required triggers and states and gives nothing when one is not met.
 */
#include "engine/animation/AnimationGraph.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/JsonImport.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"

namespace Corvel {

// Reads a controller file section by section; the first problem ends the
// read with its JSON path. States come before transitions and the default
// state, which name them.
class AnimationGraphReader {
public:
  // Also the signal to stop: the steps and loops of the reader test it before they go on.
  std::optional<std::string> problem;
  // Empty when the problem concerns the file as a whole; Parse then leaves it out of the message.
  std::string where;

  // Fills the graph in place and keeps a reference to it, so the graph must outlive the reader.
  // After a problem it is left half filled and must not be used.
  explicit AnimationGraphReader(AnimationGraph& graph) : _graph(graph) {}

  void Read(const nlohmann::json& json) {
    if (!json.is_object()) return Fail("", "a controller is a JSON object");
    static const std::set<std::string, std::less<>> kKeys{"model", "triggers", "defaultState", "states",
                                                          "transitions"};
    for (const auto& [key, value] : json.items()) {
      // A misspelt key is reported rather than silently ignored, here and in states, keys and
      // transitions.
      if (!kKeys.contains(key)) {
        return Fail(key, "unknown key (a controller has model, triggers, defaultState, states and transitions)");
      }
    }
    // The model comes first because the tracks are checked against its parts, and the triggers
    // come before the transitions that name them.
    ReadModel(json);
    if (!problem) ReadTriggers(json);
    if (!problem) ReadStates(json);
    if (!problem) ReadDefaultState(json);
    if (!problem) ReadTransitions(json);
    // Runs last, as it numbers the parts over all the states.
    if (!problem) CollectAnimatedParts();
  }

private:
  AnimationGraph& _graph;
  // Null when the file names no model; part names are then accepted unchecked.
  std::shared_ptr<const Model> _model;

  void Fail(const std::string& path, std::string message) {
    // Keeps the first problem, so a later call cannot replace the place and message already noted.
    if (problem) return;
    where = path;
    problem = std::move(message);
  }

  static std::optional<std::string> NonEmptyText(const nlohmann::json& json) {
    // The type test must come first: get_ref throws when the value is not a string.
    if (!json.is_string() || json.get_ref<const std::string&>().empty()) return std::nullopt;
    return json.get<std::string>();
  }

  void ReadModel(const nlohmann::json& json) {
    auto model = json.find("model");
    if (model == json.end()) return;
    std::optional<std::string> path = NonEmptyText(*model);
    if (!path) return Fail("model", "expected the resource path of a model");
    _model = Resources::Load<Model>(*path);
    if (!_model) return Fail("model", "no model loads from '" + *path + "'");
    _graph._modelPath = *path;
  }

  void ReadTriggers(const nlohmann::json& json) {
    auto triggers = json.find("triggers");
    if (triggers == json.end()) return;
    if (!triggers->is_array()) return Fail("triggers", "expected an array of trigger names");
    for (std::size_t i = 0; i < triggers->size() && !problem; ++i) {
      std::string path = "triggers[" + std::to_string(i) + "]";
      std::optional<std::string> name = NonEmptyText((*triggers)[i]);
      if (!name) return Fail(path, "expected a trigger name");
      // Searches the names read so far, which is enough to find a repeated one.
      if (_graph.FindTrigger(*name)) return Fail(path, "a second trigger named '" + *name + "'");
      // The position in this list is the trigger's index, used by the transitions and by the
      // controller's flags.
      _graph._triggers.push_back(*name);
    }
  }

  void ReadStates(const nlohmann::json& json) {
    auto states = json.find("states");
    // A graph that reads without a problem has at least one state, which the controller counts on
    // when it indexes the states.
    if (states == json.end() || !states->is_array() || states->empty()) {
      return Fail("states", "expected a non-empty array of states");
    }
    for (std::size_t i = 0; i < states->size() && !problem; ++i) {
      ReadState((*states)[i], "states[" + std::to_string(i) + "]");
    }
  }

  void ReadState(const nlohmann::json& json, const std::string& path) {
    if (!json.is_object()) return Fail(path, "expected a state object");
    static const std::set<std::string, std::less<>> kKeys{"name", "length", "loop", "tracks"};
    for (const auto& [key, value] : json.items()) {
      if (!kKeys.contains(key)) return Fail(path + "." + key, "unknown key (a state has name, length, loop and tracks)");
    }
    AnimationState state;
    auto name = json.find("name");
    std::optional<std::string> text = name == json.end() ? std::nullopt : NonEmptyText(*name);
    if (!text) return Fail(path + ".name", "every state needs a name");
    // Were the name allowed, a transition from '*' could mean either this state or any state.
    if (*text == AnimationGraph::kAnyStateName) return Fail(path + ".name", "'*' stands for any state");
    if (_graph.FindState(*text)) return Fail(path + ".name", "a second state named '" + *text + "'");
    state.name = *text;
    auto length = json.find("length");
    // The length must be above 0 because the playing time is divided by it. The finite test
    // catches a number that fits a double but becomes infinite as a float.
    if (length == json.end() || !length->is_number() || !(length->get<float>() > 0) ||
        !std::isfinite(length->get<float>())) {
      return Fail(path + ".length", "expected the state's length in seconds, above 0");
    }
    state.length = length->get<float>();
    if (auto loop = json.find("loop"); loop != json.end()) {
      if (!loop->is_boolean()) return Fail(path + ".loop", "expected true or false");
      state.loop = loop->get<bool>();
    }
    if (auto tracks = json.find("tracks"); tracks != json.end()) ReadTracks(*tracks, path + ".tracks", state);
    // Added last, so the search for a second state of this name does not find the state itself. It
    // is reached even when the tracks had a problem; Parse then drops the whole graph.
    _graph._states.push_back(std::move(state));
  }

  void ReadTracks(const nlohmann::json& json, const std::string& path, AnimationState& state) {
    if (!json.is_object()) return Fail(path, "expected an object of part name to keys");
    // The JSON library keeps object keys sorted, so the tracks come in order of part name and not
    // in file order.
    for (const auto& [part, keys] : json.items()) {
      std::string trackPath = path + "." + part;
      if (part.empty()) return Fail(trackPath, "keyframes that name no part");
      if (_model && !_model->FindPart(part)) {
        return Fail(trackPath, "keyframes for a part that the model '" + _graph._modelPath + "' does not have");
      }
      // The part's index is still unset here; CollectAnimatedParts fills it in.
      AnimationTrack track{.part = part};
      ReadKeys(keys, trackPath, track);
      if (problem) return;
      state.tracks.push_back(std::move(track));
    }
  }

  void ReadKeys(const nlohmann::json& json, const std::string& path, AnimationTrack& track) {
    if (!json.is_array() || json.empty()) return Fail(path, "expected a non-empty array of keys");
    for (std::size_t i = 0; i < json.size() && !problem; ++i) {
      ReadKey(json[i], path + "[" + std::to_string(i) + "]", track);
    }
    auto byTime = [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; };
    // Sampling searches by time and needs each channel sorted, whatever the order in the file. The
    // stable sort keeps keys of equal time in file order, so between the first and last key such a
    // pair makes a jump.
    for (auto* channel : {&track.position, &track.rotation, &track.scale}) {
      std::stable_sort(channel->begin(), channel->end(), byTime);
    }
  }

  void ReadKey(const nlohmann::json& json, const std::string& path, AnimationTrack& track) {
    if (!json.is_object()) return Fail(path, "expected a key object");
    auto time = json.find("time");
    if (time == json.end() || !time->is_number() || !(time->get<float>() >= 0 && time->get<float>() <= 1)) {
      return Fail(path + ".time", "expected a normalised time from 0 to 1");
    }
    bool any = false;
    for (const auto& [key, value] : json.items()) {
      // One key can feed up to three channels, each getting its own entry with the same time. A
      // channel the key leaves out gets none and is interpolated across it.
      std::vector<AnimationKey>* channel = key == "position" ? &track.position
                                           : key == "rotation" ? &track.rotation
                                           : key == "scale"    ? &track.scale
                                                               : nullptr;
      // The time was read above; without this test it would be reported as an unknown key.
      if (key == "time") continue;
      if (!channel) return Fail(path + "." + key, "unknown key (a key has time, position, rotation and scale)");
      AnimationKey read{.time = time->get<float>()};
      if (auto error = FieldCodec<Vector3>::Read(value, read.value, nullptr)) {
        // The codec's own path is appended, so the message points to the place inside the vector.
        return Fail(path + "." + key + error->where, error->message);
      }
      channel->push_back(read);
      any = true;
    }
    // A key that holds only a time is refused.
    if (!any) Fail(path, "a key moves nothing (give position, rotation or scale)");
  }

  void ReadDefaultState(const nlohmann::json& json) {
    auto name = json.find("defaultState");
    std::optional<std::string> text = name == json.end() ? std::nullopt : NonEmptyText(*name);
    if (!text) return Fail("defaultState", "missing the default state");
    std::optional<std::size_t> state = _graph.FindState(*text);
    if (!state) return Fail("defaultState", "no state named '" + *text + "'");
    _graph._defaultState = *state;
  }

  void ReadTransitions(const nlohmann::json& json) {
    auto transitions = json.find("transitions");
    // Transitions are optional; without them a state plays until Play or a new graph replaces it.
    if (transitions == json.end()) return;
    if (!transitions->is_array()) return Fail("transitions", "expected an array of transitions");
    for (std::size_t i = 0; i < transitions->size() && !problem; ++i) {
      ReadTransition((*transitions)[i], "transitions[" + std::to_string(i) + "]");
    }
  }

  // Whenever this gives nothing, the problem has been noted already, so the caller can simply
  // return.
  std::optional<std::size_t> StateNamed(const nlohmann::json& json, const char* key, const std::string& path) {
    auto name = json.find(key);
    std::optional<std::string> text = name == json.end() ? std::nullopt : NonEmptyText(*name);
    if (!text) {
      Fail(path + "." + key, "expected a state name");
      return std::nullopt;
    }
    // The any-state mark is accepted only for "from". As "to" it goes on to the search, which
    // cannot find it because ReadState refuses that name, and is reported as an unknown state.
    if (*text == AnimationGraph::kAnyStateName && std::string_view(key) == "from") return AnimationTransition::kAnyState;
    std::optional<std::size_t> state = _graph.FindState(*text);
    if (!state) Fail(path + "." + key, "no state named '" + *text + "'");
    return state;
  }

  void ReadTransition(const nlohmann::json& json, const std::string& path) {
    if (!json.is_object()) return Fail(path, "expected a transition object");
    static const std::set<std::string, std::less<>> kKeys{"from", "to", "trigger", "exitTime"};
    for (const auto& [key, value] : json.items()) {
      if (!kKeys.contains(key)) {
        return Fail(path + "." + key, "unknown key (a transition has from, to, and a trigger or an exitTime)");
      }
    }
    AnimationTransition transition;
    std::optional<std::size_t> from = StateNamed(json, "from", path);
    std::optional<std::size_t> to = problem ? std::nullopt : StateNamed(json, "to", path);
    if (!from || !to) return;
    transition.from = *from;
    transition.to = *to;
    auto trigger = json.find("trigger");
    auto exitTime = json.find("exitTime");
    // The two tests are equal when both keys are missing or both are present, so exactly one of
    // them gets through.
    if ((trigger == json.end()) == (exitTime == json.end())) {
      return Fail(path, "a transition needs either a trigger or an exitTime");
    }
    if (trigger != json.end()) {
      std::optional<std::string> name = NonEmptyText(*trigger);
      // A value that is not a string and a name that is not declared both end in the same message.
      transition.trigger = name ? _graph.FindTrigger(*name) : std::nullopt;
      if (!transition.trigger) return Fail(path + ".trigger", "not one of the declared triggers");
    } else {
      // Every any-state transition therefore has a trigger. SecondsBeforeExit relies on this, as
      // it looks only at transitions from the state itself.
      if (transition.from == AnimationTransition::kAnyState) {
        return Fail(path + ".exitTime", "a transition from any state needs a trigger");
      }
      // There is no upper limit of 1, since a state's time goes on past its length.
      if (!exitTime->is_number() || !(exitTime->get<float>() > 0) || !std::isfinite(exitTime->get<float>())) {
        return Fail(path + ".exitTime", "expected a normalised time above 0");
      }
      transition.exitTime = exitTime->get<float>();
    }
    // The order of this list is the order in which the controller tries the transitions, so it
    // decides which one wins when several hold.
    _graph._transitions.push_back(transition);
  }

  void CollectAnimatedParts() {
    auto& parts = _graph._animatedParts;
    for (AnimationState& state : _graph._states) {
      for (AnimationTrack& track : state.tracks) {
        auto found = std::find(parts.begin(), parts.end(), track.part);
        // For a new part the search ends at the list's end, which is the index that push_back
        // gives it: with two parts known, the third gets 2. The comparison with the end has to
        // come before the push, which may invalidate the iterator.
        track.partIndex = static_cast<std::size_t>(found - parts.begin());
        if (found == parts.end()) parts.push_back(track.part);
      }
    }
  }
};

// Names are unique, so the first match is the only one. The reader also calls this while the list
// is still growing and then sees the states read so far.
std::optional<std::size_t> AnimationGraph::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].name == name) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> AnimationGraph::FindTrigger(std::string_view name) const {
  for (std::size_t i = 0; i < _triggers.size(); ++i) {
    if (_triggers[i] == name) return i;
  }
  return std::nullopt;
}

namespace {

// Whether `trigger` takes `from` into `to` (directly or as any state).
bool TriggerLeadsInto(const AnimationGraph& graph, std::size_t from, std::size_t to, std::size_t trigger) {
  for (const AnimationTransition& transition : graph.Transitions()) {
    // A transition with an exit time has an empty trigger, which never equals an index, so it is
    // skipped here.
    if (transition.to != to || transition.trigger != trigger) continue;
    if (transition.from == from || transition.from == AnimationTransition::kAnyState) return true;
  }
  return false;
}

// Seconds the state plays before an exit-time transition ends it; infinite
// when none does.
float SecondsBeforeExit(const AnimationGraph& graph, std::size_t state) {
  float seconds = RequiredState::kUntilLeft;
  for (const AnimationTransition& transition : graph.Transitions()) {
    if (transition.from != state || !transition.exitTime) continue;
    // The earliest exit counts: exit times of 0.9 and 0.5 in a state of 2 s give 1 s.
    seconds = std::min(seconds, *transition.exitTime * graph.States()[state].length);
  }
  return seconds;
}

// Whether a transition on `trigger` leaves `state` (from it, or from any
// state into another one).
bool TriggerLeaves(const AnimationGraph& graph, std::size_t state, std::size_t trigger) {
  for (const AnimationTransition& transition : graph.Transitions()) {
    if (transition.trigger != trigger) continue;
    // A transition from the state to itself counts as leaving, as it starts the state again. An
    // any-state transition into it does not, because the controller passes over it while the state
    // plays.
    if (transition.from == state || (transition.from == AnimationTransition::kAnyState && transition.to != state)) {
      return true;
    }
  }
  return false;
}

// Gives the first requirement not met, worded to follow the file's name in a log line, or nothing
// when the state meets them all.
std::optional<std::string> CheckState(const AnimationGraph& graph, const RequiredState& required) {
  std::optional<std::size_t> state = graph.FindState(required.name);
  if (!state) return "lacks the state '" + required.name + "'";
  for (const std::string& name : required.notEndedBy) {
    std::optional<std::size_t> trigger = graph.FindTrigger(name);
    // A trigger the graph does not declare can never be set, so it cannot end the state and is no
    // problem here.
    if (trigger && TriggerLeaves(graph, *state, *trigger)) {
      return "the trigger '" + name + "' may still be set when '" + required.name + "' starts, and would end it";
    }
  }
  if (!required.enteredBy.empty()) {
    std::optional<std::size_t> trigger = graph.FindTrigger(required.enteredBy);
    if (!trigger) return "lacks the trigger '" + required.enteredBy + "'";
    // The trigger has to work from every other state, whether by a transition of its own or by one
    // from any state. The required state itself is left out.
    for (std::size_t from = 0; from < graph.States().size(); ++from) {
      if (from == *state || TriggerLeadsInto(graph, from, *state, *trigger)) continue;
      return "the trigger '" + required.enteredBy + "' does not lead from '" + graph.States()[from].name +
             "' into '" + required.name + "'";
    }
  }
  float seconds = SecondsBeforeExit(graph, *state);
  // A state that no exit time ends meets any minimum.
  if (seconds == RequiredState::kUntilLeft) return std::nullopt;
  if (required.minSeconds == RequiredState::kUntilLeft) {
    return "the state '" + required.name + "' must wait for a trigger, but ends on its own";
  }
  // Ending exactly at the minimum is not enough: a state that ends after 1.5 s fails a minimum of
  // 1.5 s.
  if (!(seconds > required.minSeconds)) {
    return "the state '" + required.name + "' ends on its own after " + std::to_string(seconds) +
           " s, but must play for longer than " + std::to_string(required.minSeconds) + " s";
  }
  return std::nullopt;
}

} // namespace

// Reports only the first gap, the plain triggers before the states, so a graph with several has to
// be checked again after each correction.
std::optional<std::string> AnimationGraph::Check(const AnimationRequirements& requirements) const {
  for (const std::string& trigger : requirements.triggers) {
    if (!FindTrigger(trigger)) return "lacks the trigger '" + trigger + "'";
  }
  for (const RequiredState& state : requirements.states) {
    if (auto missing = CheckState(*this, state)) return missing;
  }
  return std::nullopt;
}

std::shared_ptr<const AnimationGraph> AnimationGraph::Load(std::string_view path,
                                                           const AnimationRequirements& requirements) {
  std::shared_ptr<const AnimationGraph> graph = Resources::Load<AnimationGraph>(path);
  // Nothing is logged here when the graph does not load; the message below is only for a graph
  // that loads but does not fit.
  if (!graph) return nullptr;
  if (auto missing = graph->Check(requirements)) {
    Log::Error("{0}{1}: {2}", path, kExtension, *missing);
    return nullptr;
  }
  return graph;
}

std::shared_ptr<AnimationGraph> AnimationGraph::Parse(const nlohmann::json& json, std::string name,
                                                      const std::string& sourceName) {
  auto graph = std::make_shared<AnimationGraph>();
  graph->_name = std::move(name);
  AnimationGraphReader reader(*graph);
  reader.Read(json);
  if (reader.problem) {
    if (reader.where.empty()) Log::Error("{0}: {1}", sourceName, *reader.problem);
    else Log::Error("{0}: {1}: {2}", sourceName, reader.where, *reader.problem);
    // The half-filled graph is released here, so callers get either a complete graph or null.
    return nullptr;
  }
  return graph;
}

std::shared_ptr<Resource> AnimationGraph::Import(const ImportSource& source) {
  std::optional<nlohmann::json> json = ReadJsonFile(source);
  // Without readable JSON there is nothing to parse and the import gives null.
  return json ? Parse(*json, ResourceFileName(source), source.sourceName) : nullptr;
}

} // namespace Corvel
