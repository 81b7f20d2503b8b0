// The level checker, run as the real executable on real program files:
// its report of a run, its exit status and its messages on bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "support/TempFolder.h"

namespace {

// A status of -1 means the command did not exit normally.
struct RunnerOutput {
  int status = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as empty text, so a missing output shows up as a failed
// comparison.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the built program through the shell and waits for it. The args are pasted in as they are,
// so a caller must quote any path in them. Both output files are overwritten by the next run in
// the same folder, but they are read before returning, so a test may run the program more than
// once.
RunnerOutput ZarvoRun(const std::string& args, const ZarvoTest::TempFolder& folder) {
  const std::string runner = std::string(ZARVO_BINARY_DIR) + "/app/zarvo-run";
  const std::string out = (folder.Path() / "out.txt").string();
  const std::string err = (folder.Path() / "err.txt").string();
  RunnerOutput run;
  int status = std::system(("'" + runner + "' " + args + " >'" + out + "' 2>'" + err + "'").c_str());
  // std::system gives a wait status, not the exit code, so it has to be unpacked before comparing
  // with 0, 1 or 2.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(out);
  run.err = Slurp(err);
  return run;
}

// Saved program text, one block with one section as most blocks have.
std::string Block(const std::string& name, const std::string& children = "", const std::string& inputs = "") {
  // Siblings are made by joining the text of several blocks and passing it as the children of one.
  return "<Block><blockName>" + name + "</blockName><position>(0.00, 0.00, 0.00)</position>"
         "<isVariable>false</isVariable><varName /><sections><Section><childBlocks>" + children +
         "</childBlocks><inputs>" + inputs + "</inputs></Section></sections></Block>";
}
// A typed-in number as a block's input, as opposed to an operation block placed there.
std::string Number(int value) {
  return "<Input><isOperation>false</isOperation><value>" + std::to_string(value) + "</value></Input>";
}
// Puts the body under one WhenPlayClicked block. The reports count that block in "blocks" but not
// in "CodingBlockCount", so the two differ by one in these tests.
std::string Program(const std::string& body) { return Block("WhenPlayClicked", body) + "\n#\n"; }

// The result is already in quotes, ready for the args. The level takes the two-digit form of the
// file name, "01-01", while --level takes "1-1".
std::string Solution(const char* level) {
  return "'" + std::string(ZARVO_TEST_DATA) + "/solutions/Level" + level + ".Pyx'";
}

TEST(ZarvoRunCheckTest, AClearIsReportedAsOneJsonObjectWithExitZero) {
  ZarvoTest::TempFolder folder;
  RunnerOutput run = ZarvoRun("--level 1-1 --program " + Solution("01-01") + " --json", folder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"level\": \"1-1\", \"result\": \"clear\", \"tile\": [4, 6], \"facing\": \"Up\", "
            "\"game_seconds\": 6.05, \"frames\": 363, \"stars\": 3, \"CodingBlockCount\": 1, \"blocks\": 2, "
            "\"score\": 10, \"meat\": [1, 1], \"outside_blocks\": [], \"largest_number\": null, "
            "\"numbers_above_largest\": [], \"reason\": \"none\", \"max_blocks\": null, \"shortest_program\": 2, "
            "\"eggs\": {\"right\": 0, \"wrong\": 0, \"untouched\": 0}, \"seconds_before_play\": 0.00, "
            "\"variant\": 1, \"variant_count\": 1, \"reason_line\": \"\", \"hint\": null, "
            "\"variants\": [{\"variant\": 1, \"result\": \"clear\", "
            "\"tile\": [4, 6], \"game_seconds\": 6.05, \"stars\": 3, \"reason\": \"none\", "
            "\"eggs\": {\"right\": 0, \"wrong\": 0, \"untouched\": 0}, \"runs\": 1}], "
            "\"start_moments\": [{\"seconds_before_play\": 0.00, \"result\": \"clear\", \"tile\": [4, 6], "
            "\"game_seconds\": 6.05, \"stars\": 3, \"reason\": \"none\", \"variant\": 1}]}\n");
}

// 4-2 has three boards: fixed jumps where the first board burns clear that
// one only, and the level's result is the worst board's.
TEST(ZarvoRunCheckTest, EveryBoardIsCheckedAndOneBoardAlonePlaysWithVariant) {
  ZarvoTest::TempFolder folder;
  const std::string fixed =
      "'" + std::string(ZARVO_TEST_DATA) + "/idea-ignoring/Level04-02.jumps-where-the-first-board-burns.Pyx'";
  RunnerOutput every = ZarvoRun("--level 4-2 --json --program " + fixed, folder);
  EXPECT_EQ(every.status, 1) << every.err;
  EXPECT_NE(every.out.find("\"result\": \"death\""), std::string::npos) << every.out;
  EXPECT_NE(every.out.find("\"variant_count\": 3, "), std::string::npos) << every.out;
  EXPECT_NE(every.out.find("\"variants\": [{\"variant\": 1, \"result\": \"clear\""), std::string::npos) << every.out;
  EXPECT_NE(every.out.find("{\"variant\": 2, \"result\": \"death\", \"tile\": [4, 1]"), std::string::npos) << every.out;
  EXPECT_NE(every.out.find("{\"variant\": 3, \"result\": \"death\", \"tile\": [4, 3]"), std::string::npos) << every.out;

  RunnerOutput first = ZarvoRun("--level 4-2 --variant 1 --program " + fixed, folder);
  EXPECT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("board 1 of 3"), std::string::npos) << first.out;
  RunnerOutput none = ZarvoRun("--level 4-2 --variant 4 --program " + fixed, folder);
  EXPECT_EQ(none.status, 2);
  EXPECT_NE(none.err.find("has 3 boards, not a board 4"), std::string::npos) << none.err;
}

TEST(ZarvoRunCheckTest, AFailureReportsWhereTheDinosaurStoppedAndExitsOne) {
  ZarvoTest::TempFolder folder;
  // Five tiles up from the start at [4, 0] reach [4, 5], one short of the goal at [4, 6].
  folder.Write("short.Pyx", Program(Block("MoveForward", "", Number(5))));
  RunnerOutput run = ZarvoRun("--level 1-1 --program '" + (folder.Path() / "short.Pyx").string() + "' --json", folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"result\": \"fail\", \"tile\": [4, 5], \"facing\": \"Up\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"stars\": 0, \"CodingBlockCount\": 1"), std::string::npos) << run.out;
}

// Every way a run fails names its reason, with the tile it happened on. (A
// word saved in a number input never runs: the load refuses it, exit 2.)
TEST(ZarvoRunCheckTest, AFailedRunNamesWhyAndWhere) {
  const struct {
    const char* level;
    std::string program;
    const char* reason;
    const char* tile;
  } cases[] = {
      {"1-1", Program(Block("MoveForward", "", Number(5))), "short_of_goal", "[4, 5]"},
      {"1-1", Program(""), "no_blocks", "[4, 0]"},
      {"1-1", Program("") + Block("MoveForward", "", Number(6)) + "\n#\n", "no_blocks", "[4, 0]"},
      {"1-3", Program(Block("TurnLeft") + Block("MoveForward", "", Number(1))), "off_road", "[5, 2]"},
      {"2-1", Program(Block("MoveForward", "", Number(5))), "rex", "[4, 5]"},
      {"2-4", Program(Block("MoveForward", "", Number(4))), "scal", "[2, 5]"},
      {"4-1", Program(Block("MoveForward", "", Number(5))), "fire", "[4, 3]"},
      {"5-2", Program(Block("MoveForward", "", Number(3)) + Block("Repeat", Block("Idle"), Number(20))), "cant",
       "[4, 5]"},
      {"5-3", Program(Block("RepeatForever", Block("Idle"))), "out_of_time", "[0, 4]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.reason);
    ZarvoTest::TempFolder folder;
    folder.Write("fails.Pyx", c.program);
    RunnerOutput run = ZarvoRun(std::string("--level ") + c.level + " --max-seconds 20 --json --program '" +
                                    (folder.Path() / "fails.Pyx").string() + "'",
                                folder);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find(std::string("\"reason\": \"") + c.reason + "\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(std::string("\"tile\": ") + c.tile), std::string::npos) << run.out;
  }
}

// 5-3 is the first level to offer the repeat forever.
TEST(ZarvoRunCheckTest, AProgramThatNeverEndsIsStoppedByTheGameTimeLimit) {
  ZarvoTest::TempFolder folder;
  folder.Write("forever.Pyx", Program(Block("RepeatForever", Block("Idle"))));
  RunnerOutput run =
      ZarvoRun("--level 5-3 --max-seconds 3 --json --program '" + (folder.Path() / "forever.Pyx").string() + "'",
               folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"result\": \"timeout\", \"tile\": [0, 4]"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"frames\": 180,"), std::string::npos) << run.out;
}

// What the editor would not let a pupil build is not played: blocks the
// level does not offer, or more blocks than the level's budget (3-2 holds
// five), give the result "invalid" and exit 1, with the reason listed.
TEST(ZarvoRunCheckTest, ProgramsTheEditorWouldRefuseAreInvalidAndNotPlayed) {
  struct Refused {
    const char* what;
    const char* level;
    std::string program;
    const char* json;  // part of the report
    const char* line;  // part of the line report
  };
  const Refused cases[] = {
      // 1-1 offers moves only; the turns and the jump are extra.
      {"blocks outside the set", "1-1",
       Program(Block("TurnLeft") + Block("TurnRight") + Block("Jump") + Block("MoveForward", "", Number(6))),
       "\"outside_blocks\": [\"TurnLeft\", \"TurnRight\", \"Jump\"], \"largest_number\": null",
       "outside the level's set: TurnLeft TurnRight Jump"},
      // 3-2's lake walked side by side, without the repeat.
      {"over the budget", "3-2",
       Program(Block("MoveForward", "", Number(4)) + Block("TurnRight") + Block("MoveForward", "", Number(4)) +
               Block("TurnRight") + Block("MoveForward", "", Number(4))),
       "\"blocks\": 6, \"score\": 0, \"meat\": [0, 2], \"outside_blocks\": [], \"largest_number\": 4, "
       "\"numbers_above_largest\": [], \"reason\": \"none\", \"max_blocks\": 5",
       "over the level's budget of 5 blocks"},
  };
  ZarvoTest::TempFolder folder;
  for (const Refused& refused : cases) {
    folder.Write("refused.Pyx", refused.program);
    const std::string program = " --program '" + (folder.Path() / "refused.Pyx").string() + "'";
    RunnerOutput run = ZarvoRun(std::string("--level ") + refused.level + " --json" + program, folder);
    EXPECT_EQ(run.status, 1) << refused.what << ": " << run.err;
    EXPECT_NE(run.out.find("\"result\": \"invalid\""), std::string::npos) << refused.what << ": " << run.out;
    EXPECT_NE(run.out.find("\"frames\": 0, \"stars\": 0, \"CodingBlockCount\": 0"), std::string::npos)
        << refused.what << ": " << run.out;
    EXPECT_NE(run.out.find(refused.json), std::string::npos) << refused.what << ": " << run.out;
    RunnerOutput line = ZarvoRun(std::string("--level ") + refused.level + program, folder);
    EXPECT_NE(line.out.find(refused.line), std::string::npos) << refused.what << ": " << line.out;
  }
}

// A program with a block no template makes is not checked: what is left of
// it would clear 1-1, but it is not the program that was written.
TEST(ZarvoRunCheckTest, ABlockWithoutATemplateExitsTwoNamingItAndItsLine) {
  ZarvoTest::TempFolder folder;
  const std::string unknownAtTop = "\n" + Program(Block("MoveForward", "", Number(6)) + Block("Teleport"));
  const std::string unknownInARepeat =
      "\n\n" + Program(Block("Repeat", Block("MoveForward", "", Number(1)) + Block("Teleport"), Number(6)));
  for (const auto& [text, line] : {std::pair{unknownAtTop, 2}, std::pair{unknownInARepeat, 3}}) {
    folder.Write("unknown.Pyx", text);
    RunnerOutput run =
        ZarvoRun("--level 3-1 --json --program '" + (folder.Path() / "unknown.Pyx").string() + "'", folder);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_NE(run.err.find("no block named 'Teleport' (line " + std::to_string(line) + ")"), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// A word where a number goes makes no program to check either, nested or
// not: the runner names the block and the input.
TEST(ZarvoRunCheckTest, AWordWhereANumberGoesExitsTwoNamingTheBlock) {
  ZarvoTest::TempFolder folder;
  auto word = [](const char* text) {
    return std::string("<Input><isOperation>false</isOperation><value>") + text + "</value></Input>";
  };
  struct WordCase {
    const char* name;
    std::string program;
    const char* told;
  };
  const WordCase cases[] = {
      {"a move of six", Program(Block("MoveForward", "", word("six"))), "'six' is no number (block 'MoveForward', input 1)"},
      {"a repeat of ten", Program(Block("Repeat", Block("MoveForward", "", Number(1)), word("ten"))),
       "'ten' is no number (block 'Repeat', input 1)"},
  };
  for (const WordCase& c : cases) {
    folder.Write("word.Pyx", c.program);
    RunnerOutput run = ZarvoRun("--level 1-1 --json --program '" + (folder.Path() / "word.Pyx").string() + "'", folder);
    EXPECT_EQ(run.status, 2) << c.name << ": " << run.out;
    EXPECT_NE(run.err.find(c.told), std::string::npos) << c.name << ": " << run.err;
    EXPECT_EQ(run.out, "") << c.name;
  }
}

// A move longer than a float holds walks as far as the longest move does:
// off the board's top edge to the same tile as a move of 20, never to an
// infinite position.
TEST(ZarvoRunCheckTest, MovesBeyondWhatAFloatHoldsWalkAsFarAsTheLongestMove) {
  ZarvoTest::TempFolder folder;
  for (const std::string& distance : {std::string("20"), std::string("1e39"), std::string("Infinity"),
                                      std::string(400, '9')}) {
    folder.Write("far.Pyx", Program(Block("MoveForward", "",
                                          "<Input><isOperation>false</isOperation><value>" + distance +
                                              "</value></Input>")));
    RunnerOutput run = ZarvoRun("--level 1-1 --json --program '" + (folder.Path() / "far.Pyx").string() + "'", folder);
    EXPECT_EQ(run.status, 1) << distance.substr(0, 10) << ": " << run.err;
    EXPECT_NE(run.out.find("\"result\": \"death\", \"tile\": [4, 7]"), std::string::npos)
        << distance.substr(0, 10) << ": " << run.out;
  }
}

// The snow stage allows no number above 4: a number typed above it plays
// as 4, as the game's input brings it down when typing ends, and the
// checker names it. Without a cap (1-1) the numbers play as written.
TEST(ZarvoRunCheckTest, NumbersAboveTheLevelsLargestPlayAsTheLargestAndAreNamed) {
  ZarvoTest::TempFolder folder;
  auto report = [&](const char* level, int second) {
    folder.Write("moves.Pyx", Program(Block("MoveForward", "", Number(2)) +
                                      Block("MoveForward", "", Number(second))));
    return ZarvoRun(std::string("--level ") + level + " --json --program '" + (folder.Path() / "moves.Pyx").string() +
                        "'",
                    folder)
        .out;
  };
  // The report from the end of the run on: what the run did, and the numbers.
  auto played = [](const std::string& out) { return out.substr(0, out.find("\"outside_blocks\"")); };
  const std::string typed = report("3-2", 9);
  EXPECT_EQ(played(typed), played(report("3-2", 4))) << typed;
  EXPECT_NE(typed.find("\"largest_number\": 4, \"numbers_above_largest\": [\"9\"]"), std::string::npos) << typed;
  EXPECT_NE(played(report("1-1", 9)), played(report("1-1", 4)));
  folder.Write("moves.Pyx", Program(Block("MoveForward", "", Number(7)) + Block("MoveForward", "", Number(9))));
  RunnerOutput line = ZarvoRun("--level 3-2 --program '" + (folder.Path() / "moves.Pyx").string() + "'", folder);
  EXPECT_NE(line.out.find("above the level's largest number 4 (played as 4): 7 9"), std::string::npos) << line.out;
}

// A level store of its own beside the shipped one: 7-1 is a road along
// row 4 from the start at its middle to the board's left edge, and the
// goal at the right edge.
class OwnLevelStore {
public:
  OwnLevelStore() {
    std::filesystem::copy(ZARVO_SOURCE_ASSETS, folder.Path(), std::filesystem::copy_options::recursive);
    folder.Write("01. Levels/Level07-01.level",
                 "grid\n#########\n#########\n#########\n#########\n....S...E\n#########\n#########\n"
                 "#########\n#########\nstart Left\ntime 0\nmeat 1\nunit Meat 6 4\n");
    folder.Write("01. Levels/StageCodeBlocks07-01.blockset", "Blocks/WhenPlayClicked\nBlocks/MoveForward\n");
  }
  std::string Assets() const { return " --assets '" + folder.Path().string() + "'"; }
  ZarvoTest::TempFolder folder;
};

// Walked off the board's left edge, the dinosaur is reported on the column
// it is on: -1 one tile off, -4 four tiles off.
TEST(ZarvoRunCheckTest, TheTileLeftOfTheBoardIsReportedAsItIs) {
  OwnLevelStore store;
  ZarvoTest::TempFolder folder;
  for (const auto& [tiles, column] : {std::pair{5, -1}, std::pair{8, -4}}) {
    folder.Write("off.Pyx", Program(Block("MoveForward", "", Number(tiles))));
    RunnerOutput run = ZarvoRun("--level 7-1 --json --program '" + (folder.Path() / "off.Pyx").string() + "'" +
                                    store.Assets(),
                                folder);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find("\"tile\": [" + std::to_string(column) + ", 4]"),
              std::string::npos)
        << tiles << " tiles: " << run.out;
  }
}

// Where a Cant walks, Play is pressed at 80 moments of its round and the
// worst run is the level's result. 5-2's reference waits for the Cant and
// clears at every one; a fixed rest in its place clears at some moments
// only (Play pressed at once among them) and the level's result is the
// Cant's.
TEST(ZarvoRunCheckTest, LevelsWithACantArePlayedFromEightyStartMoments) {
  ZarvoTest::TempFolder folder;
  auto moments = [](const std::string& out) {
    int count = 0;
    int clears = 0;
    const std::string list = out.substr(out.find("\"start_moments\""));
    for (std::size_t at = list.find("\"result\": "); at != std::string::npos; at = list.find("\"result\": ", at + 1)) {
      ++count;
      if (list.compare(at, 17, "\"result\": \"clear\"") == 0) ++clears;
    }
    return std::pair{count, clears};
  };
  RunnerOutput reference = ZarvoRun("--level 5-2 --json --program " + Solution("05-02"), folder);
  EXPECT_EQ(reference.status, 0) << reference.err;
  EXPECT_EQ(moments(reference.out), (std::pair{80, 80})) << reference.out;
  folder.Write("rest.Pyx", Program(Block("MoveForward", "", Number(2)) + Block("Repeat", Block("Idle"), Number(4)) +
                                   Block("MoveForward", "", Number(3))));
  RunnerOutput rest = ZarvoRun("--level 5-2 --json --program '" + (folder.Path() / "rest.Pyx").string() + "'", folder);
  EXPECT_EQ(rest.status, 1) << rest.err;
  EXPECT_EQ(rest.out.rfind("{\"level\": \"5-2\", \"result\": \"death\", ", 0), 0u) << rest.out;
  const auto [count, clears] = moments(rest.out);
  EXPECT_EQ(count, 80);
  EXPECT_NE(rest.out.find("\"start_moments\": [{\"seconds_before_play\": 0.00, \"result\": \"clear\""),
            std::string::npos)
      << rest.out;
  EXPECT_LT(clears, 80) << rest.out;
}

// 5-4's reference rests a random while before each wait: with one seed,
// given or the default, two runs print the same bytes, whether its start
// moments play in turn or in two worker processes; another seed draws
// other rests.
class ZarvoRunSeedTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ZarvoRunSeedTest, TwoRunsWithOneSeedPrintTheSameJson) {
  ZarvoTest::TempFolder folder;
  const std::string program = "--level 5-4 --json --program " + Solution("05-04") + GetParam();
  RunnerOutput shared = ZarvoRun(program + " --jobs 2", folder);
  RunnerOutput inTurn = ZarvoRun(program, folder);
  EXPECT_EQ(shared.status, 0) << shared.err;
  EXPECT_NE(shared.out.find("\"result\": \"clear\""), std::string::npos) << shared.out;
  EXPECT_EQ(shared.out, inTurn.out);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ZarvoRunSeedTest, ::testing::Values(" --seed 42", " --seed 4294967295", ""),
                         [](const auto& seed) { return seed.index == 2 ? std::string("Default")
                                                                       : "Seed" + std::to_string(seed.index); });

TEST(ZarvoRunCheckTest, AnotherSeedDrawsOtherRests) {
  ZarvoTest::TempFolder folder;
  const std::string program = "--level 5-4 --json --jobs 2 --program " + Solution("05-04");
  EXPECT_NE(ZarvoRun(program + " --seed 1", folder).out, ZarvoRun(program + " --seed 7", folder).out);
}

struct BadInput {
  const char* what;
  std::string args;
  const char* message;  // part of standard error
};

TEST(ZarvoRunCheckTest, BadArgumentsAndFilesExitTwoWithAMessage) {
  ZarvoTest::TempFolder folder;
  folder.Write("broken.Pyx", "<Block><blockName>MoveForward");
  const std::string broken = "'" + (folder.Path() / "broken.Pyx").string() + "'";
  const BadInput cases[] = {
      {"no such level", "--level 9-9 --program " + Solution("01-01"), "01. Levels/StageCodeBlocks09-09"},
      {"no such program", "--level 1-1 --program nowhere.Pyx", "there is no program file nowhere.Pyx"},
      {"a program that does not parse", "--level 1-1 --program " + broken, "broken.Pyx does not load"},
      {"a program without a level", "--program " + Solution("01-01"), "--program needs --level S-L"},
      {"no time", "--level 1-1 --max-seconds 0 --program " + Solution("01-01"), "--max-seconds takes"},
      {"--all with a level", "--all --level 1-1", "--all runs every level alone"},
      {"a seed that is no number", "--level 1-1 --seed one --program " + Solution("01-01"), "--seed takes"},
      {"a seed below 0", "--level 1-1 --seed -1 --program " + Solution("01-01"), "--seed takes"},
      {"a seed without a program", "--level 1-1 --seed 3", "--seed goes with --program or --all"},
      {"no workers", "--level 1-1 --jobs 0 --program " + Solution("01-01"), "--jobs takes"},
      {"workers without a program", "--level 1-1 --jobs 2", "--jobs goes with --program or --all"},
  };
  for (const BadInput& bad : cases) {
    RunnerOutput run = ZarvoRun(bad.args, folder);
    EXPECT_EQ(run.status, 2) << bad.what;
    EXPECT_NE(run.err.find(bad.message), std::string::npos) << bad.what << ": " << run.err;
    EXPECT_EQ(run.out, "") << bad.what;
  }
}

// The whole set runs as its own CTest (ZarvoRunAll); here a folder that
// holds two good solutions and one that misses the goal.
TEST(ZarvoRunCheckTest, AllReportsEveryLevelAndFailsWhenOneIsNotCleared) {
  ZarvoTest::TempFolder folder;
  for (const char* level : {"01-01", "06-05"}) {
    folder.Write(std::string("solutions/Level") + level + ".Pyx",
                 Slurp(std::string(ZARVO_TEST_DATA) + "/solutions/Level" + level + ".Pyx"));
  }
  folder.Write("solutions/Level01-02.Pyx", Program(Block("MoveForward", "", Number(4))));
  RunnerOutput run = ZarvoRun("--all --solutions '" + (folder.Path() / "solutions").string() + "'", folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_EQ(run.out.substr(0, 5), "1-1  ") << run.out;
  EXPECT_NE(run.out.find("\n1-2  fail    at 1x5 facing Up "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n1-3  cannot be checked: the program "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n6-5  clear "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\n2 of 30 levels cleared with three stars by their reference solutions at every start "
                         "moment\n"),
            std::string::npos)
      << run.out;
}

} // namespace
