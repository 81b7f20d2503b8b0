// zarvo-run's run written down: --trace's lines for each command block's
// start and end, --hash's board hashes, the hint a failed run gets in its
// JSON, and the reference routes the hint reads, proved to be what the
// reference solutions play today. The real executable on real files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace {

struct RunnerOutput {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

RunnerOutput ZarvoRun(const std::string& args, const ZarvoTest::TempFolder& folder) {
  const std::string runner = std::string(ZARVO_BINARY_DIR) + "/app/zarvo-run";
  const std::filesystem::path out = folder.Path() / "out.txt";
  const std::filesystem::path err = folder.Path() / "err.txt";
  RunnerOutput run;
  const int status = std::system(("'" + runner + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'").c_str());
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = Slurp(out);
  run.err = Slurp(err);
  return run;
}

std::string Solution(const char* level) {
  return "'" + std::string(ZARVO_TEST_DATA) + "/solutions/Level" + level + ".Pyx'";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Block(const std::string& name, const std::string& inputs = "") {
  return "<Block><blockName>" + name + "</blockName><position>(0.00, 0.00, 0.00)</position><isVariable>false"
         "</isVariable><varName /><sections><Section><childBlocks></childBlocks><inputs>" + inputs +
         "</inputs></Section></sections></Block>";
}
std::string Number(int n) {
  return "<Input><isOperation>false</isOperation><value>" + std::to_string(n) + "</value></Input>";
}
std::string Program(const std::string& body) {
  return "<Block><blockName>WhenPlayClicked</blockName><position>(0.00, 0.00, 0.00)</position><isVariable>false"
         "</isVariable><varName /><sections><Section><childBlocks>" + body +
         "</childBlocks><inputs></inputs></Section></sections></Block>\n#\n";
}

// 1-4's reference, block by block: the nine command blocks each start
// where the one before ended, and a turn takes one second of game time.
TEST(ZarvoRunTraceTest, EachCommandBlockIsPrintedAsItStartsAndEndsWithTimeTileAndFacing) {
  ZarvoTest::TempFolder folder;
  RunnerOutput run = ZarvoRun("--level 1-4 --trace --program " + Solution("01-04"), folder);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 19u) << run.out;
  const std::vector<std::string> expected{
      "start     0.05 s  1        MoveForward      at 1x1 facing Up",
      "end       2.07 s  1        MoveForward      at 1x3 facing Up",
      "start     2.08 s  2        TurnRight        at 1x3 facing Up",
      "end       3.08 s  2        TurnRight        at 1x3 facing Right",
      "start     3.10 s  3        MoveForward      at 1x3 facing Right",
      "end       6.12 s  3        MoveForward      at 4x3 facing Right",
  };
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);
  EXPECT_EQ(lines[17], "end      16.27 s  9        MoveForward      at 7x7 facing Up");
  EXPECT_EQ(lines[18].rfind("1-4  clear", 0), 0u) << lines[18];
}

// 4-3's reference repeats an if-else: a block's path names the body it ran in.
TEST(ZarvoRunTraceTest, ABlockInsideALoopAndABranchIsNamedByItsPathThroughThem) {
  ZarvoTest::TempFolder folder;
  RunnerOutput run = ZarvoRun("--level 4-3 --trace --program " + Solution("04-03"), folder);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 4u) << run.out;
  EXPECT_EQ(lines[0], "start     0.07 s  1/1.2/1  MoveForward      at 4x0 facing Up");
  EXPECT_EQ(lines[3], "end       1.78 s  1/1.1/1  Jump             at 4x3 facing Up");
}

// The same level, program, start moment and seed play the same frames: the
// board's hash at every block's end is the same in one process as in
// workers, and another seed on a level with a random block plays others.
TEST(ZarvoRunTraceTest, TheBoardsHashAtEveryBlocksEndIsThePureResultOfTheRunsInputs) {
  ZarvoTest::TempFolder folder;
  const std::string args = "--level 5-4 --hash --json --program " + Solution("05-04");
  const RunnerOutput here = ZarvoRun(args, folder);
  ASSERT_EQ(here.status, 0) << here.err;
  EXPECT_NE(here.out.find("\"hash\": \""), std::string::npos) << here.out;
  EXPECT_EQ(ZarvoRun(args + " --jobs 3", folder).out, here.out);

  const RunnerOutput moment = ZarvoRun("--level 5-4 --hash --start-moment 4.5 --program " + Solution("05-04"), folder);
  ASSERT_EQ(moment.status, 0) << moment.err;
  EXPECT_EQ(ZarvoRun("--level 5-4 --hash --start-moment 4.5 --program " + Solution("05-04"), folder).out, moment.out);
  EXPECT_NE(ZarvoRun("--level 5-4 --hash --start-moment 0 --program " + Solution("05-04"), folder).out, moment.out)
      << "the Cants stand elsewhere when Play is pressed later";
}

TEST(ZarvoRunTraceTest, AFailedRunsJsonSaysWhyInThePopupsWordsAndHintsAtTheBlockAndTile) {
  ZarvoTest::TempFolder folder;
  folder.Write("wrong.Pyx", Program(Block("MoveForward", Number(2)) + Block("TurnLeft") + Block("MoveForward", Number(3))));
  RunnerOutput run = ZarvoRun("--level 1-4 --json --program '" + (folder.Path() / "wrong.Pyx").string() + "'", folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"reason\": \"off_road\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"reason_line\": \"길이 아닌 곳으로 걸어갔어요.\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"hint\": {\"kind\": \"departs\", \"block\": \"TurnLeft\", \"path\": \"2\", \"tile\": [1, 3], "
                         "\"line\": \"이 블록에서 길이 갈라져요.\"}"),
            std::string::npos)
      << run.out;
  // The move off the road is cut off by the death, where the dinosaur fell.
  RunnerOutput line =
      ZarvoRun("--level 1-4 --trace --program '" + (folder.Path() / "wrong.Pyx").string() + "'", folder);
  EXPECT_NE(line.out.find("cut       3.60 s  3        MoveForward      at 0x3 facing Left\n"), std::string::npos)
      << line.out;
  EXPECT_NE(line.out.find("hint: departs at block 2 (TurnLeft) tile 1x3"), std::string::npos) << line.out;
}

// A resource tree without the routes: the hint says there is nothing to
// compare with, and the check goes on.
TEST(ZarvoRunTraceTest, ALevelWithoutAReferenceRouteGetsAHintThatSaysSo) {
  ZarvoTest::TempFolder folder;
  const std::filesystem::path shipped = ZARVO_SOURCE_ASSETS;
  const std::filesystem::path bare = folder.Path() / "Resources";
  std::filesystem::create_directories(bare);
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    if (entry.path().filename() != "08. Routes") {
      std::filesystem::create_directory_symlink(entry.path(), bare / entry.path().filename());
    }
  }
  folder.Write("short.Pyx", Program(Block("MoveForward", Number(1))));
  RunnerOutput run = ZarvoRun("--level 1-4 --json --assets '" + bare.string() + "' --program '" +
                                  (folder.Path() / "short.Pyx").string() + "'",
                              folder);
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.out.find("\"hint\": {\"kind\": \"no_reference\", \"block\": null, \"path\": null, \"tile\": null, "
                         "\"line\": \"이 판에는 견주어 볼 길이 없어요.\"}"),
            std::string::npos)
      << run.out;
}

TEST(ZarvoRunTraceTest, TraceOptionsWithoutAProgramAreRefused) {
  ZarvoTest::TempFolder folder;
  const struct {
    const char* args;
    const char* message;
  } cases[] = {
      {"--level 1-1 --trace", "--trace, --hash and --start-moment go with --program"},
      {"--level 1-1 --hash", "--trace, --hash and --start-moment go with --program"},
      {"--level 1-1 --program x.Pyx --start-moment -1", "--start-moment takes game seconds from 0 to 3600"},
      {"--level 1-1 --program x.Pyx --start-moment soon", "--start-moment takes game seconds from 0 to 3600"},
      {"--routes out --level 1-1", "--routes writes every level's route alone"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    RunnerOutput run = ZarvoRun(c.args, folder);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The shipped routes are what the reference solutions play today: a
// change to a level or a solution that moves its walk shows here.
TEST(ZarvoRunTraceTest, TheShippedReferenceRoutesAreWhatTheSolutionsPlay) {
  ZarvoTest::TempFolder folder;
  const std::filesystem::path fresh = folder.Path() / "routes";
  RunnerOutput run = ZarvoRun("--routes '" + fresh.string() + "' --jobs 2 --solutions '" +
                                  std::string(ZARVO_TEST_DATA) + "/solutions'",
                              folder);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const std::filesystem::path shipped = std::filesystem::path(ZARVO_SOURCE_ASSETS) / "08. Routes";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fresh)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++files;
    EXPECT_EQ(Slurp(shipped / entry.path().filename()), Slurp(entry.path()))
        << "write them again with zarvo-run --routes";
  }
  // One file for each board: 30 levels, 13 boards after their first.
  EXPECT_EQ(files, 43);
}

} // namespace
