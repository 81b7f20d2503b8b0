#pragma once
// Why a run that did not clear its level ended, as the end of the run
// finds it: the scene keeps it with the tile it happened on, the retry
// popup says it in one line a child can read, and zarvo-run prints its
// name. Death causes come from the dinosaur (the tile it stood on, or the
// monster that caught it); a program that finished off the goal is told
// apart by what its canvas holds and by who stopped it.
#include <cstdint>

namespace Halvorn::Zarvo {

enum class eFailReason : std::int32_t {
  None = 0,
  StoppedShort = 1,
  OffRoad = 2,
  Burned = 3,
  CaughtByRex = 4,
  CaughtByScal = 5,
  MetCant = 6,
  FellOffBoard = 7,
  OutOfTime = 8,
  NoBlocks = 9,
  NotANumber = 10,
  StoppedByPupil = 11,
};

// The short English name zarvo-run prints ("off_road"); "none" for None.
const char* FailReasonName(eFailReason reason);
// The popup's line in Korean; empty for None.
const char* FailReasonLine(eFailReason reason);

// A failed run's reason and the board tile it happened on (off the board
// for a fall).
struct ZvFailure {
  eFailReason reason = eFailReason::None;
  std::int32_t tileX = 0;
  std::int32_t tileZ = 0;

  friend bool operator==(const ZvFailure&, const ZvFailure&) = default;
};

} // namespace Halvorn::Zarvo
