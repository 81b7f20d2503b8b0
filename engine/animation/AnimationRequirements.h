#pragma once
// What a game's code relies on in a controller file: triggers it sets and
// states it waits for. A block that waits for a state that never comes, or
// that counts a state's time and sees it end too early, would wait forever,
// so the loader refuses such a file instead (AnimationGraph::Check).
#include <limits>
#include <string>
#include <vector>

namespace Corvel {

struct RequiredState {
  // A state leaves only through a trigger, never at its end on its own.
  static constexpr float kUntilLeft = std::numeric_limits<float>::infinity();

  std::string name;
  // When set, this trigger must lead into the state from every other state
  // (a transition from that state or from any state).
  std::string enteredBy{};
  // The state must keep playing for longer than this many seconds before an
  // exit-time transition takes it away.
  float minSeconds = 0;
  // Triggers that may still be set when the state starts (a trigger stays
  // set while no transition takes it); none of them may take the state away.
  std::vector<std::string> notEndedBy{};
};

struct AnimationRequirements {
  std::vector<std::string> triggers{};
  std::vector<RequiredState> states{};
};

} // namespace Corvel
