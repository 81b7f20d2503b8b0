// Where the content is found, against real folders in a temporary tree laid
// out as an installed prefix, a source tree and an install folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/ContentRoot.h"
#include "support/TempFolder.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Builds a small install layout in a temporary tree and checks which folder ChooseContentRoot
// names for it. The fixture makes the tree and the three candidate places; a test then creates
// just the folders it wants to exist, so the choice can depend only on what is on disk. Two
// further tests need no tree: one derives the content path from a program path alone, the other
// asks the running process for its own file.
struct ContentRootCase {
  const char* name;
  bool besideProgram;
  bool sourceTree;
  bool installed;
  const char* expected;  // relative to the temporary tree
};

class ContentTree : public ::testing::Test {
protected:
  TempFolder tree;
  // Must stay below tree: members are initialised in declaration order, and these paths are built
  // from tree.Path(). The first entry is the program file, not a folder; the candidate beside it
  // is derived, so opt/zarvo/bin/zarvo leads to opt/zarvo/share/zarvo/Resources.
  ContentPlaces places{tree.Path() / "opt/zarvo/bin/zarvo", tree.Path() / "src/assets/Resources",
                       tree.Path() / "usr/share/zarvo/Resources"};
};

class ContentRootTest : public ContentTree, public ::testing::WithParamInterface<ContentRootCase> {};

TEST_P(ContentRootTest, TheFirstFolderThatExistsIsChosen) {
  const ContentRootCase& c = GetParam();
  tree.Write("opt/zarvo/bin/zarvo", "program");
  if (c.besideProgram) std::filesystem::create_directories(tree.Path() / "opt/zarvo/share/zarvo/Resources");
  if (c.sourceTree) std::filesystem::create_directories(places.sourceTree);
  if (c.installed) std::filesystem::create_directories(places.installed);
  EXPECT_EQ(ChooseContentRoot(places), tree.Path() / c.expected);
}

// Read together, the rows fix the order: beside the program, then the source tree, then the
// installed folder. In the last row nothing exists, yet a path still comes back, the source
// tree's.
INSTANTIATE_TEST_SUITE_P(
    Places, ContentRootTest,
    ::testing::Values(
        ContentRootCase{"AllThree", true, true, true, "opt/zarvo/share/zarvo/Resources"},
        ContentRootCase{"InstalledUnderAnotherPrefix", true, false, true, "opt/zarvo/share/zarvo/Resources"},
        ContentRootCase{"BuildTreeWithAnInstalledCopy", false, true, true, "src/assets/Resources"},
        ContentRootCase{"MovedProgram", false, false, true, "usr/share/zarvo/Resources"},
        ContentRootCase{"NoneNamesTheSourceTree", false, false, false, "src/assets/Resources"}),
    [](const auto& row) { return std::string(row.param.name); });

// Existing is not enough, since a candidate has to be a directory. The source tree is never
// created here, so the choice falls through to the installed folder.
TEST_F(ContentTree, AFileInPlaceOfAFolderIsPassedOver) {
  tree.Write("opt/zarvo/share/zarvo/Resources", "not a folder");
  std::filesystem::create_directories(places.installed);
  EXPECT_EQ(ChooseContentRoot(places), places.installed);
}

TEST_F(ContentTree, WithoutASourceTreeNothingFoundNamesTheInstalledFolder) {
  // An empty path stands for having no source tree. The fallback then moves to the installed
  // folder, which does not exist at this point either.
  places.sourceTree.clear();
  EXPECT_EQ(ChooseContentRoot(places), places.installed);
  std::filesystem::create_directories(tree.Path() / "opt/zarvo/share/zarvo/Resources");
  EXPECT_EQ(ChooseContentRoot(places), tree.Path() / "opt/zarvo/share/zarvo/Resources");
}

TEST(ContentBesideProgram, IsTheShareFolderOfTheProgramsPrefix) {
  EXPECT_EQ(ContentBesideProgram("/usr/bin/zarvo"), std::filesystem::path("/usr/share/zarvo/Resources"));
  EXPECT_EQ(ContentBesideProgram("/home/pupil/zarvo/bin/zarvo-run"),
            std::filesystem::path("/home/pupil/zarvo/share/zarvo/Resources"));
  // An unknown program gives an empty path, not a relative share folder that would depend on the
  // working directory.
  EXPECT_EQ(ContentBesideProgram({}), std::filesystem::path());
}

TEST(RunningProgram, IsThisTestsOwnFile) {
  std::filesystem::path self = RunningProgram();
  ASSERT_FALSE(self.empty());
  EXPECT_TRUE(std::filesystem::is_regular_file(self));
  // Tied to the name of the test executable, so renaming that build target means changing this
  // too.
  EXPECT_EQ(self.filename(), "engine_tests");
}

} // namespace
