#pragma once
// The ranking of the pupil's class: the pupils of the same school and grade
// by the stars they earned, asked of the platform at "game/rank". The route
// is the bundled server's own; a school's platform may lack it, and a lack
// (404) is an answer of its own, never retried, so the lobby can say so and
// go on. One try per ask: the pupil asks again by opening the popup again.
// Main thread only; the request runs on the NetworkManager instance.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/http/HttpTypes.h"

namespace ClassRanking {

inline constexpr const char* kPath = "game/rank";

struct Row {
  std::int32_t rank = 0;
  std::string name;
  std::int32_t stars = 0;
};

enum class Outcome : std::int32_t {
  Ranked,       // rows as the platform sent them (maybe none)
  NotOffered,   // the platform has no such route
  Refused,      // the platform said no, in `message`
  Unreachable,  // no answer, or none that can be read
};

struct Answer {
  Outcome outcome = Outcome::Unreachable;
  std::vector<Row> rows;
  std::string message;
};

// What a finished request says. Rows without a name are left out.
Answer Read(const Corvel::HttpResponse& response);

// Asks with the signed-in pupil's key; `done` hears the answer.
void Ask(std::function<void(const Answer&)> done);

} // namespace ClassRanking
