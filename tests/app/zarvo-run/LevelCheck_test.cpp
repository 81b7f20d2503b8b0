// The level checker, run as the real executable on real program files:
// its report of a run, its exit status and its messages on bad input.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempFolder.h"

namespace {

struct RunnerOutput {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RunnerOutput ZarvoRun(const std::string& args, const ZarvoTest::TempFolder& folder) {
  const std::string runner = std::string(ZARVO_BINARY_DIR) + "/app/zarvo-run";
  const std::string out = (folder.Path() / "out.txt").string();
  const std::string err = (folder.Path() / "err.txt").string();
  RunnerOutput run;
  int status = std::system(("'" + runner + "' " + args + " >'" + out + "' 2>'" + err + "'").c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(out);
  run.err = Slurp(err);
  return run;
}

// Saved program text, one block with one section as most blocks have.
std::string Block(const std::string& name, const std::string& children = "", const std::string& inputs = "") {
  return "<Block><blockName>" + name + "</blockName><position>(0.00, 0.00, 0.00)</position>"
         "<isVariable>false</isVariable><varName /><sections><Section><childBlocks>" + children +
         "</childBlocks><inputs>" + inputs + "</inputs></Section></sections></Block>";
}
std::string Number(int value) {
  return "<Input><isOperation>false</isOperation><value>" + std::to_string(value) + "</value></Input>";
}
std::string Program(const std::string& body) { return Block("WhenPlayClicked", body) + "\n#\n"; }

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
            "\"numbers_above_largest\": [], \"reason\": \"none\"}\n");
}

TEST(ZarvoRunCheckTest, AFailureReportsWhereTheDinosaurStoppedAndExitsOne) {
  ZarvoTest::TempFolder folder;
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
      {"1-1", Program(Block("TurnLeft") + Block("MoveForward", "", Number(1))), "off_road", "[3, 0]"},
      {"1-1", Program(Block("TurnLeft") + Block("TurnLeft") + Block("MoveForward", "", Number(3))), "off_board",
       "[4, -1]"},
      {"2-1", Program(Block("MoveForward", "", Number(5))), "rex", "[4, 5]"},
      {"2-4", Program(Block("MoveForward", "", Number(4))), "scal", "[2, 5]"},
      {"4-1", Program(Block("MoveForward", "", Number(5))), "fire", "[4, 3]"},
      {"5-2", Program(Block("MoveForward", "", Number(3)) + Block("RepeatForever", Block("Idle"))), "cant",
       "[4, 5]"},
      {"1-1", Program(Block("RepeatForever", Block("Idle"))), "out_of_time", "[4, 0]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.reason);
    ZarvoTest::TempFolder folder;
    folder.Write("fails.Pyx", c.program);
    RunnerOutput run = ZarvoRun(std::string("--level ") + c.level + " --max-seconds 20 --json --program '" +
                                    (folder.Path() / "fails.Pyx").string() + "'",
                                folder);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.out.find(std::string("\"reason\": \"") + c.reason + "\"}"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(std::string("\"tile\": ") + c.tile), std::string::npos) << run.out;
  }
}

TEST(ZarvoRunCheckTest, AProgramThatNeverEndsIsStoppedByTheGameTimeLimit) {
  ZarvoTest::TempFolder folder;
  folder.Write("forever.Pyx", Program(Block("RepeatForever", Block("Idle"))));
  RunnerOutput run =
      ZarvoRun("--level 1-1 --max-seconds 3 --json --program '" + (folder.Path() / "forever.Pyx").string() + "'",
               folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"result\": \"timeout\", \"tile\": [4, 0]"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"frames\": 180,"), std::string::npos) << run.out;
}

TEST(ZarvoRunCheckTest, BlocksTheLevelDoesNotOfferStillRunAndAreNamed) {
  ZarvoTest::TempFolder folder;
  // Level 1-1 offers moves only; the turns and the jump are extra.
  folder.Write("extra.Pyx", Program(Block("TurnLeft") + Block("TurnRight") + Block("Jump") + Block("TurnLeft") +
                                    Block("TurnRight") + Block("MoveForward", "", Number(4))));
  RunnerOutput run = ZarvoRun("--level 1-1 --json --program '" + (folder.Path() / "extra.Pyx").string() + "'", folder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"result\": \"clear\", \"tile\": [4, 6]"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"CodingBlockCount\": 6, \"blocks\": 7, \"score\": 10, \"meat\": [1, 1], "
                         "\"outside_blocks\": [\"TurnLeft\", \"TurnRight\", "
                         "\"Jump\"], \"largest_number\": null"),
            std::string::npos)
      << run.out;
}

// A program with a block no template makes is not checked: what is left of
// it would clear 1-1, but it is not the program that was written.
TEST(ZarvoRunCheckTest, ABlockWithoutATemplateExitsTwoNamingItAndItsLine) {
  ZarvoTest::TempFolder folder;
  folder.Write("unknown.Pyx", "\n" + Program(Block("MoveForward", "", Number(6)) + Block("Teleport")));
  RunnerOutput run = ZarvoRun("--level 1-1 --json --program '" + (folder.Path() / "unknown.Pyx").string() + "'", folder);
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.err.find("no block named 'Teleport' (line 2)"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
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

// The snow stage allows no number above 4: a program that types more still
// runs, with what it typed, and the checker names those numbers.
TEST(ZarvoRunCheckTest, NumbersAboveTheLevelsLargestStillRunAndAreNamed) {
  ZarvoTest::TempFolder folder;
  folder.Write("big.Pyx", Program(Block("MoveForward", "", Number(2)) + Block("MoveForward", "", Number(7)) +
                                  Block("MoveForward", "", Number(9))));
  RunnerOutput run = ZarvoRun("--level 3-2 --json --program '" + (folder.Path() / "big.Pyx").string() + "'", folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"outside_blocks\": [], \"largest_number\": 4, \"numbers_above_largest\": [\"7\", \"9\"]"),
            std::string::npos)
      << run.out;
  RunnerOutput line = ZarvoRun("--level 3-2 --program '" + (folder.Path() / "big.Pyx").string() + "'", folder);
  EXPECT_NE(line.out.find("above the level's largest number 4: 7 9"), std::string::npos) << line.out;
}

// 5-4's reference rests a random while before each wait: with one seed,
// given or the default, two runs print the same bytes; another seed draws
// other rests.
TEST(ZarvoRunCheckTest, TwoRunsWithOneSeedPrintTheSameJson) {
  ZarvoTest::TempFolder folder;
  const std::string program = "--level 5-4 --json --program " + Solution("05-04");
  for (const char* seed : {" --seed 42", " --seed 4294967295", ""}) {
    RunnerOutput first = ZarvoRun(program + seed, folder);
    RunnerOutput second = ZarvoRun(program + seed, folder);
    EXPECT_EQ(first.status, 0) << seed << ": " << first.err;
    EXPECT_NE(first.out.find("\"result\": \"clear\""), std::string::npos) << seed << ": " << first.out;
    EXPECT_EQ(first.out, second.out) << "seed" << seed;
  }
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
  EXPECT_NE(run.out.find("\n2 of 30 levels cleared with three stars by their reference solutions\n"),
            std::string::npos)
      << run.out;
}

} // namespace
