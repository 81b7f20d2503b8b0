// The reference route's file: what it says, what it refuses with the
// line, and which walk a start moment gets.
#include "game/run/ZvReferenceRoute.h"

#include <gtest/gtest.h>

using namespace Halvorn::Zarvo;

namespace {

// Also the exact text that Text() must write, so the two decimals and the order of the lines
// matter.
constexpr const char* kTwoWalks =
    "# Level 5-4: two walks.\n"
    "cycle 10.00\n"
    "moment 0.00\n"
    "pose 4 1 Up\n"
    "pose 4 7 Up\n"
    "moment 2.50\n"
    "pose 4 1 Up\n"
    "pose 4 1 Right\n";

TEST(ZvReferenceRouteTest, AFileReadsBackAsItWasWritten) {
  std::string fault;
  const auto route = ZvReferenceRoute::Parse(kTwoWalks, fault);
  ASSERT_TRUE(route) << fault;
  EXPECT_DOUBLE_EQ(route->cycle, 10.0);
  ASSERT_EQ(route->walks.size(), 2u);
  EXPECT_EQ(route->walks[1].poses, (std::vector<ZvTracePose>{{4, 1, "Up"}, {4, 1, "Right"}}));
  // The comment is passed in without its `# `.
  EXPECT_EQ(route->Text("Level 5-4: two walks."), kTwoWalks);
}

TEST(ZvReferenceRouteTest, AStartMomentGetsTheWalkOfTheLastMomentBeforeItInTheRound) {
  std::string fault;
  const auto route = ZvReferenceRoute::Parse(kTwoWalks, fault);
  ASSERT_TRUE(route) << fault;
  const struct {
    // Moments past the cycle wrap round: 12.6 becomes 2.6 and gets the second walk, and 10.0
    // becomes 0. A negative moment does not wrap, since -3 would then be 7 and get the second
    // walk; it gets the first.
    double seconds;
    std::size_t walk;
  } cases[] = {{0.0, 0}, {2.49, 0}, {2.5, 1}, {9.9, 1}, {10.0, 0}, {12.6, 1}, {-3.0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // Compares addresses, so For must return the route's own poses and not a copy.
    EXPECT_EQ(&route->For(c.seconds), &route->walks[c.walk].poses);
  }
}

TEST(ZvReferenceRouteTest, ABadFileIsRefusedWithItsLine) {
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"cycle 0\npose 1 1 Up\n", "line 2: a pose comes after a moment"},
      {"moment 1.00\n", "line 1: the first moment is 0"},
      {"moment 0\nmoment 0\n", "line 2: moments go up"},
      {"moment 0\npose 1 1 North\n", "line 2: a pose is a tile's x and z and Up, Down, Left or Right"},
      {"moment 0\npose 1 Up\n", "line 2: a pose is a tile's x and z and Up, Down, Left or Right"},
      {"moment 0\npose 1 1 Up 7\n", "line 2: more than the line takes: '7'"},
      {"cycle -1\n", "line 1: a cycle is a number of seconds from 0"},
      {"walk 0\n", "line 1: unknown line 'walk 0'"},
      {"# nothing\n", "line 0: no walk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string fault;
    EXPECT_FALSE(ZvReferenceRoute::Parse(c.text, fault));
    EXPECT_EQ(fault, c.fault);
  }
}

} // namespace
