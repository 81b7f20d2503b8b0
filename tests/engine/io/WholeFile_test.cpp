// Files read whole up to a size and written whole or not at all, against
// real files in a temporary folder; the failures that no file system here
// produces on demand (a flush to the disk failing) come from a kernel
// filter in a child process.
#include "engine/io/WholeFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using namespace Corvel;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The id of a process that has ended and been reaped.
pid_t EndedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

class WholeFileTest : public ::testing::Test {
protected:
  ZarvoTest::TempFolder folder;
};

TEST_F(WholeFileTest, AWriteMakesTheFolderReplacesTheFileAndLeavesNothingElse) {
  const fs::path file = folder.Path() / "a" / "b" / "notes.txt";
  EXPECT_EQ(WriteWholeFile(file, "first"), "");
  EXPECT_EQ(WriteWholeFile(file, "second, longer", 0600), "");
  EXPECT_EQ(Read(file), "second, longer");
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"notes.txt"});
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "the mode asked for";
}

TEST_F(WholeFileTest, AFolderThatCannotBeFlushedFailsTheWrite) {
  const fs::path file = folder.Write("keep.txt", "old");
  // The folder is the first descriptor the write opens.
  const std::string failure = ZarvoTest::RunInChild(ZarvoTest::ChildRule::NextOpenedFileCannotBeFlushed,
                                                    [&] { return WriteWholeFile(file, "new"); });
  EXPECT_EQ(failure, "cannot flush the folder '" + folder.Path().string() + "': Input/output error");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"keep.txt"}) << "no temporary left";
}

TEST_F(WholeFileTest, AFailedReplaceSaysTheRenamesOwnReason) {
  const fs::path file = folder.Path() / "taken";
  folder.Write("taken/inside.txt", "a folder stands where the file goes");
  EXPECT_EQ(WriteWholeFile(file, "text"), "cannot replace '" + file.string() + "': Is a directory");
  EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"taken"});
}

TEST_F(WholeFileTest, AReadSaysWhatItFoundAndStopsAtTheCap) {
  using Outcome = WholeFileRead::Outcome;
  folder.Write("ten.txt", "0123456789");
  fs::create_directories(folder.Path() / "folder");
  struct Case { const char* name; std::uintmax_t cap; Outcome outcome; std::string text; std::string error; };
  const std::string at = folder.Path().string() + "/";
  const Case cases[] = {
      {"ten.txt", 10, Outcome::Read, "0123456789", ""},
      {"ten.txt", 9, Outcome::TooLarge, "", "'" + at + "ten.txt' is 10 bytes, more than the 9 it may be"},
      {"gone.txt", 10, Outcome::Missing, "", "cannot read '" + at + "gone.txt': No such file or directory"},
      {"folder", 10, Outcome::Failed, "", "cannot read '" + at + "folder': Is a directory"},
  };
  for (const Case& c : cases) {
    const WholeFileRead read = ReadWholeFile(folder.Path() / c.name, c.cap);
    EXPECT_EQ(read.outcome, c.outcome) << c.name << " " << c.cap;
    EXPECT_EQ(read.text, c.text) << c.name << " " << c.cap;
    EXPECT_EQ(read.error, c.error) << c.name << " " << c.cap;
  }
}

TEST_F(WholeFileTest, OnlyTemporariesOfEndedProcessesAreRemoved) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string mine = std::to_string(::getpid());
  struct Case { std::string name; bool removed; };
  const Case cases[] = {
      {".prog.Pyx." + ended + "-0.tmp", true},
      {".settings.json." + ended + "-12.tmp", true},
      {".prog.Pyx." + mine + "-3.tmp", false},   // this process may be writing it now
      {".prog.Pyx.1-0.tmp", false},              // a process that runs as long as the machine
      {"prog.Pyx." + ended + "-0.tmp", false},   // not hidden: not ours
      {".prog.Pyx." + ended + ".tmp", false},    // no counter
      {".prog.Pyx.x" + ended + "-0.tmp", false},
      {"." + ended + "-0.tmp", false},           // no file name
      {".prog.Pyx." + ended + "-0.tmp.keep", false},
  };
  for (const Case& c : cases) folder.Write(c.name, "part of a save");
  EXPECT_EQ(RemoveStaleTemporaries(folder.Path()), 2);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder.Path() / c.name), !c.removed) << c.name;
  EXPECT_EQ(RemoveStaleTemporaries(folder.Path() / "missing"), 0);
}

// In a folder shared with other programs, only the named file's go.
TEST_F(WholeFileTest, WithATargetOnlyItsOwnTemporariesAreRemoved) {
  const std::string ended = std::to_string(EndedProcess());
  const std::string mine = ".settings.json." + ended + "-0.tmp";
  const std::string other = ".notes.txt." + ended + "-0.tmp";
  const std::string longer = ".settings.json.old." + ended + "-0.tmp";
  for (const std::string& name : {mine, other, longer}) folder.Write(name, "part of a save");
  EXPECT_EQ(RemoveStaleTemporaries(folder.Path(), "settings.json"), 1);
  EXPECT_EQ(Names(folder.Path()), (std::vector<std::string>{other, longer}));
}

} // namespace
