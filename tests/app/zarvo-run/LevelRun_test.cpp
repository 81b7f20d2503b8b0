// The runner's level mode, run as the real executable on real files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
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

// Unlike an exit code, `status` here is the raw result of std::system, so the tests may only ask
// whether it is zero. Paths inside the args must be quoted by the caller.
RunnerOutput ZarvoRun(const std::string& args, const ZarvoTest::TempFolder& folder) {
  const std::string runner = std::string(ZARVO_BINARY_DIR) + "/app/zarvo-run";
  const std::string out = (folder.Path() / "out.txt").string();
  const std::string err = (folder.Path() / "err.txt").string();
  RunnerOutput run;
  run.status = std::system(("'" + runner + "' " + args + " >'" + out + "' 2>'" + err + "'").c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  run.out = slurp(out);
  run.err = slurp(err);
  return run;
}

TEST(ZarvoRunLevelTest, PrintsTheFirstLevelWithTheDinosaurOnItsStart) {
  ZarvoTest::TempFolder folder;
  RunnerOutput run = ZarvoRun("--level 1-1 --frames 30", folder);
  ASSERT_EQ(run.status, 0) << run.err;
  // Rows are printed from the top down, with row 0 last, and positions read column x row: the ^ in
  // column 4 of row 0 is the dinosaur at 4x0. No program is given, so after 30 frames it still
  // idles there.
  EXPECT_NE(run.out.find("01. Levels/Level01-01 after 30 frames\n"
                         "  012345678\n"
                         "8 #########\n"
                         "7 #########\n"
                         "6 ####E####\n"
                         "5 ####.####\n"
                         "4 ##p#.####\n"
                         "3 ####m####\n"
                         "2 ####.#p##\n"
                         "1 ####.####\n"
                         "0 ####^####\n"
                         "dinosaur: Idle at 4x0\n"),
            std::string::npos)
      << run.out;
}

TEST(ZarvoRunLevelTest, AMalformedLevelExitsNamingFileLineAndFault) {
  ZarvoTest::TempFolder folder;
  // The short row is the file's fourth line, after "grid" and two rows of nine tiles; the message
  // must name that 4.
  folder.Write("01. Levels/Level01-01.level", "grid\nS.......E\n.........\n#####\nstart Up\n");
  folder.Write("01. Levels/StageCodeBlocks01-01.blockset", "");
  // --assets points at this folder instead of the real assets, so the units are copied in to leave
  // the grid as the fault that gets reported.
  std::filesystem::copy(std::filesystem::path(ZARVO_SOURCE_ASSETS) / "02. Units", folder.Path() / "02. Units");
  RunnerOutput run = ZarvoRun("--level 1-1 --assets '" + folder.Path().string() + "'", folder);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("01. Levels/Level01-01.level:4: a grid row has 9 tiles, this one has 5"), std::string::npos)
      << run.err;
}

// Level 6-9 is well formed but has no file, so loading fails; "one" is already refused as an
// argument.
TEST(ZarvoRunLevelTest, AMissingLevelOrABadChoiceFails) {
  ZarvoTest::TempFolder folder;
  RunnerOutput missing = ZarvoRun("--level 6-9", folder);
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("01. Levels/Level06-09 did not load"), std::string::npos) << missing.err;
  RunnerOutput bad = ZarvoRun("--level one", folder);
  EXPECT_NE(bad.status, 0);
  EXPECT_NE(bad.err.find("--level takes S-L"), std::string::npos) << bad.err;
}

} // namespace
