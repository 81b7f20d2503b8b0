#pragma once
// The content of a controller file (".controller.json"): the triggers, the
// states of the base layer with their lengths, loop flags and keyframes, and
// the transitions between them. Immutable once loaded; AnimationController
// plays it. The loader checks everything, so a loaded graph is consistent:
// every transition names real states and a declared trigger, the default
// state exists, and when the file names its model every keyframe track names
// one of the model's parts.
//
//   {"model": "03. Models/Dinosaur",
//    "triggers": ["Move", "Idle"],
//    "defaultState": "Idle",
//    "states": [
//      {"name": "Idle", "length": 2, "loop": true,
//       "tracks": {"Head": [{"time": 0, "rotation": [0, 0, 0]}, {"time": 0.5, "rotation": [-10, 0, 0]},
//                           {"time": 1, "rotation": [0, 0, 0]}]}},
//      {"name": "Walk", "length": 1, "loop": true}],
//    "transitions": [
//      {"from": "*", "to": "Walk", "trigger": "Move"},
//      {"from": "Walk", "to": "Idle", "trigger": "Idle"}]}
//
// A key's time is normalised (0 at the start of the state, 1 at its end).
// Its position, rotation (Euler degrees) and scale are offsets from the
// part's own placement in the model: added, turned after, multiplied. A
// transition is taken on its trigger (which it consumes) or, with
// "exitTime", once the state's normalised time reaches that value; "from"
// "*" means any state but the target itself.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/AnimationRequirements.h"
#include "engine/math/Vector3.h"
#include "engine/resources/ImportSource.h"
#include "engine/resources/Resource.h"

namespace Corvel {

// One key of one channel: a normalised time and the channel's value.
struct AnimationKey {
  float time = 0;
  Vector3 value{};
};

// The keys that move one named part, per channel, sorted by time. An empty
// channel leaves that part of the placement as the model has it.
struct AnimationTrack {
  std::string part;
  std::size_t partIndex = 0; // into AnimationGraph::AnimatedParts
  std::vector<AnimationKey> position{};
  std::vector<AnimationKey> rotation{}; // Euler degrees, interpolated as angles
  std::vector<AnimationKey> scale{};
};

struct AnimationState {
  std::string name;
  float length = 1; // seconds, above 0
  bool loop = false;
  std::vector<AnimationTrack> tracks{};
};

struct AnimationTransition {
  static constexpr std::size_t kAnyState = static_cast<std::size_t>(-1);

  std::size_t from = kAnyState; // index into States(), or kAnyState
  std::size_t to = 0;
  std::optional<std::size_t> trigger{}; // index into Triggers()
  std::optional<float> exitTime{};      // normalised; set when there is no trigger
};

class AnimationGraph final : public Resource {
public:
  static constexpr const char* kExtension = ".controller.json";
  static constexpr const char* kAnyStateName = "*";

  const std::string& Name() const { return _name; }
  // The model the keyframes were written for; empty when the file names none.
  const std::string& ModelPath() const { return _modelPath; }
  const std::vector<std::string>& Triggers() const { return _triggers; }
  const std::vector<AnimationState>& States() const { return _states; }
  const std::vector<AnimationTransition>& Transitions() const { return _transitions; }
  std::size_t DefaultState() const { return _defaultState; }
  // Every part that some state keys, once each, in the order first keyed.
  const std::vector<std::string>& AnimatedParts() const { return _animatedParts; }

  std::optional<std::size_t> FindState(std::string_view name) const;
  std::optional<std::size_t> FindTrigger(std::string_view name) const;

  // What is missing for `requirements`, worded for a log line after the
  // file's name ("lacks the state 'Jump'"); nothing when all is there.
  std::optional<std::string> Check(const AnimationRequirements& requirements) const;

  // Loads through the resource store and checks `requirements`; null after
  // one error naming the file and what it lacks.
  static std::shared_ptr<const AnimationGraph> Load(std::string_view path,
                                                    const AnimationRequirements& requirements);

  // Null, after one error naming `sourceName` and the JSON path of the
  // problem, when the content is bad.
  static std::shared_ptr<AnimationGraph> Parse(const nlohmann::json& json, std::string name,
                                               const std::string& sourceName);
  static std::shared_ptr<Resource> Import(const ImportSource& source);

private:
  friend class AnimationGraphReader;

  std::string _name;
  std::string _modelPath;
  std::vector<std::string> _triggers;
  std::vector<AnimationState> _states;
  std::vector<AnimationTransition> _transitions;
  std::size_t _defaultState = 0;
  std::vector<std::string> _animatedParts;
};

} // namespace Corvel
