// The database file and the folders made for it belong to the server's user
// alone: it holds password hashes and every pupil's records.
#include "PlatformFixture.h"

#include <sys/stat.h>

namespace ZarvoPlatformTest {
namespace {

unsigned Mode(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

TEST(DatabaseFile, FolderAndFilesAreTheServersOwn) {
  ZarvoTest::TempFolder folder;
  mode_t saved = ::umask(022); // a common desktop umask: new files readable by all
  {
    ZarvoPlatform::PlatformOptions options;
    options.port = 0;
    options.databasePath = (folder.Path() / "zarvo" / "school" / "platform.sqlite3").string();
    ZarvoPlatform::PlatformServer server(options);
    ASSERT_TRUE(server.Start().ok);
    server.Store().RecordPlayTime(1, 10);
    EXPECT_EQ(Mode(folder.Path() / "zarvo"), 0700u);
    EXPECT_EQ(Mode(folder.Path() / "zarvo" / "school"), 0700u);
    EXPECT_EQ(Mode(folder.Path() / "zarvo" / "school" / "platform.sqlite3"), 0600u);
    EXPECT_EQ(Mode(folder.Path() / "zarvo" / "school" / "platform.sqlite3-wal"), 0600u);
    EXPECT_EQ(Mode(folder.Path() / "zarvo" / "school" / "platform.sqlite3-shm"), 0600u);
  }
  ::umask(saved);
}

TEST(DatabaseFile, AFolderTheSchoolMadeIsLeftAsItIs) {
  ZarvoTest::TempFolder folder;
  std::filesystem::create_directory(folder.Path() / "shared");
  ::chmod((folder.Path() / "shared").c_str(), 0750);
  ZarvoPlatform::PlatformStore store((folder.Path() / "shared" / "platform.sqlite3").string(), std::nullopt);
  EXPECT_EQ(Mode(folder.Path() / "shared"), 0750u);
  EXPECT_EQ(Mode(folder.Path() / "shared" / "platform.sqlite3"), 0600u);
}

} // namespace
} // namespace ZarvoPlatformTest
