// The hint's comparison on its own: pupils' runs on 1-4 written down as
// their traces, against 1-4's reference walk (start 1,1 facing Up; two
// up, right, three right, left, two up, right, three right, left, two up
// to the goal at 7,7).
#include "game/run/ZvRunHint.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Halvorn::Zarvo;

namespace {

ZvTracePose P(int x, int z, const char* facing) { return {x, z, facing}; }

// The start pose followed by the pose after each move or turn. A corner therefore appears twice,
// with the old facing and then the new one.
const std::vector<ZvTracePose> kReference{P(1, 1, "Up"),    P(1, 3, "Up"),    P(1, 3, "Right"), P(4, 3, "Right"),
                                          P(4, 3, "Up"),    P(4, 5, "Up"),    P(4, 5, "Right"), P(7, 5, "Right"),
                                          P(7, 5, "Up"),    P(7, 7, "Up")};

// A trace of blocks, each from where the one before ended; `cut` for the
// last when the run ended during it.
struct Block {
  const char* kind;
  // The pose the dinosaur has when the block finishes or is cut off.
  ZvTracePose end;
};
std::vector<ZvTraceEntry> Trace(std::vector<Block> blocks, bool lastCut = false) {
  std::vector<ZvTraceEntry> trace;
  // Must equal the first pose of kReference, or the traces would begin off the walk.
  ZvTracePose at = P(1, 1, "Up");
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    ZvTraceEntry entry;
    entry.block = blocks[i].kind;
    // Paths count from 1 while entries count from 0, so entry 2 has path "3".
    entry.path = std::to_string(i + 1);
    entry.start = at;
    entry.end = blocks[i].end;
    // Only the last block can be cut, and only when lastCut is set. Each earlier one has ended,
    // and `cut` is simply the opposite.
    entry.ended = !(lastCut && i + 1 == blocks.size());
    entry.cut = !entry.ended;
    trace.push_back(entry);
    // Joins the blocks: each starts at the pose where the one before it ended.
    at = blocks[i].end;
  }
  return trace;
}

// The cases show that walks are compared by the tiles covered and not block by block: two moves of
// one tile match one move of two. When a move runs too far, the tile named is the one where the
// reference turns, so a move to (1, 4) gives (1, 3).
TEST(ZvRunHintTest, TheFirstBlockThatLeavesTheReferencesWalkIsNamedWithTheTileWhereTheWalksPart) {
  const struct {
    const char* name;
    std::vector<ZvTraceEntry> pupil;
    ZvFailure failure;
    eHintKind kind;
    // Index into the pupil's trace, or -1 when there is no block to name.
    int entry;
    // The tile the hint points at, which may differ from the tile of the failure: the walk past
    // the goal fails at (7, 8) but parts at (7, 7).
    int x, z;
    const char* line;
  } cases[] = {
      {"a wrong turn, then the move off the road",
       Trace({{"MoveForward", P(1, 3, "Up")}, {"TurnLeft", P(1, 3, "Left")}, {"MoveForward", P(0, 3, "Left")}}, true),
       {eFailReason::OffRoad, 0, 3}, eHintKind::Departs, 1, 1, 3, "이 블록에서 길이 갈라져요."},
      {"a move one tile too long before the corner",
       Trace({{"MoveForward", P(1, 4, "Up")}}, true), {eFailReason::OffRoad, 1, 4}, eHintKind::Departs, 0, 1, 3,
       "이 블록에서 길이 갈라져요."},
      {"the walk past the goal",
       Trace({{"MoveForward", P(1, 3, "Up")}, {"TurnRight", P(1, 3, "Right")}, {"MoveForward", P(4, 3, "Right")},
              {"TurnLeft", P(4, 3, "Up")}, {"MoveForward", P(4, 5, "Up")}, {"TurnRight", P(4, 5, "Right")},
              {"MoveForward", P(7, 5, "Right")}, {"TurnLeft", P(7, 5, "Up")}, {"MoveForward", P(7, 8, "Up")}},
             true),
       {eFailReason::OffRoad, 7, 8}, eHintKind::Departs, 8, 7, 7, "이 블록에서 길이 갈라져요."},
      {"moves of one tile where the reference moves two, then short",
       Trace({{"MoveForward", P(1, 2, "Up")}, {"MoveForward", P(1, 3, "Up")}, {"TurnRight", P(1, 3, "Right")}}),
       {eFailReason::StoppedShort, 1, 3}, eHintKind::Short, 2, 1, 3, "여기까지는 맞아요. 블록이 더 있어야 해요."},
      {"a wait that moves nothing is no step",
       Trace({{"MoveForward", P(1, 3, "Up")}, {"Wait", P(1, 3, "Up")}, {"TurnLeft", P(1, 3, "Left")}}),
       {eFailReason::StoppedShort, 1, 3}, eHintKind::Departs, 2, 1, 3, "이 블록에서 길이 갈라져요."},
      {"caught on the reference's own walk",
       Trace({{"MoveForward", P(1, 3, "Up")}, {"TurnRight", P(1, 3, "Right")}, {"MoveForward", P(2, 3, "Right")}},
             true),
       {eFailReason::MetCant, 2, 3}, eHintKind::FailedOnPath, 2, 2, 3, "길은 맞아요. 캔트와 부딪혔어요!"},
      {"a route of its own, long after leaving",
       Trace({{"MoveForward", P(1, 2, "Up")}, {"TurnRight", P(1, 2, "Right")}, {"MoveForward", P(3, 2, "Right")},
              {"TurnLeft", P(3, 2, "Up")}, {"MoveForward", P(3, 4, "Up")}},
             true),
       {eFailReason::Burned, 3, 4}, eHintKind::OtherRoute, 4, 3, 4, "다른 길로 갔어요. 불에 데었어요! 불은 뛰어서 넘어가요."},
      {"no block moved the dinosaur", Trace({{"Wait", P(1, 1, "Up")}}), {eFailReason::StoppedShort, 1, 1},
       eHintKind::NoCommands, 0, 1, 1, "공룡을 움직인 블록이 없어요. 목적지에 닿기 전에 프로그램이 끝났어요."},
      {"nothing ran at all", {}, {eFailReason::NoBlocks, 1, 1}, eHintKind::NoCommands, -1, 1, 1,
       "공룡을 움직인 블록이 없어요. 시작 블록 아래에 블록이 없어요."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ZvRunHint hint = ZvRunHint::Compare(c.pupil, kReference, c.failure);
    // Cast to int so that a failure prints numbers; KindName adds the readable name.
    EXPECT_EQ(static_cast<int>(hint.kind), static_cast<int>(c.kind)) << hint.KindName();
    EXPECT_EQ(hint.entry, c.entry);
    // With -1 there is no trace entry to compare, and the cast to size_t would turn it into a huge
    // index.
    if (c.entry >= 0) {
      EXPECT_EQ(hint.block, c.pupil[static_cast<std::size_t>(c.entry)].block);
      EXPECT_EQ(hint.path, std::to_string(c.entry + 1));
    }
    EXPECT_EQ(hint.tileX, c.x);
    EXPECT_EQ(hint.tileZ, c.z);
    EXPECT_EQ(hint.line, c.line);
  }
}

// An empty reference is a valid input: even a trace that has blocks gets no entry named.
TEST(ZvRunHintTest, WithoutAReferenceWalkTheHintSaysSoAndNamesNothing) {
  const ZvRunHint hint =
      ZvRunHint::Compare(Trace({{"MoveForward", P(1, 3, "Up")}}), {}, {eFailReason::StoppedShort, 1, 3});
  EXPECT_EQ(hint.kind, eHintKind::NoReference);
  EXPECT_EQ(hint.entry, -1);
  EXPECT_EQ(hint.line, "이 판에는 견주어 볼 길이 없어요.");
}

} // namespace
