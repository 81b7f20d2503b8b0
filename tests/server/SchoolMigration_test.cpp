// A school's SQLite file moved into a district's database (a fresh SQLite
// file, or PostgreSQL when the tests run over it): everything arrives and
// compares equal, a second run adds nothing, and another school's records
// are only joined when asked.
#include "TestDatabase.h"
#include "server/PlatformCli.h"
#include "server/PlatformStore.h"
#include "server/SchoolMigration.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ZarvoPlatformTest {
namespace {

using ZarvoPlatform::PlatformStore;

// Times written to the school are this fixed second or a small offset from it, so a copied row can
// be compared exactly instead of against a running clock.
constexpr std::int64_t kNow = 1'800'000'000;

// SetUp fills the school's file through PlatformStore, and Migrate then runs the real command from
// that file into `district`. SetUp leaves the district without pupils, so a test that needs
// another school there adds it before calling Migrate.
class SchoolMigrationTest : public ::testing::Test {
protected:
  // `school` is a local, so its store is destroyed when SetUp returns and the command later opens
  // a file that no store in the test still holds.
  void SetUp() override {
    district = std::make_unique<TestDatabase>(folder);
    // GTEST_SKIP returns from SetUp, so neither the school is written nor the test body run.
    if (district->Skipped()) GTEST_SKIP() << district->Skipped();
    PlatformStore school(SchoolFile(), ZarvoPlatform::GuestAccount{"guest", "zarvo-guest"});
    ASSERT_TRUE(school.AddTeacher("kim", "teacher-pw"));
    // The class comes before its window and before mina, since both name it.
    ASSERT_EQ(school.AddClass("3-2", "kim"), ZarvoPlatform::AddClassResult::Added);
    school.SetClassWindow(school.TeachersClass(1, "3-2")->classNo, ZarvoPlatform::ShutdownWindow{"22:00", "06:00"});
    ASSERT_EQ(school.AddPupil("mina", 3, "hunter2", "3-2", "김민아"), ZarvoPlatform::AddPupilResult::Added);
    ASSERT_EQ(school.AddPupil("joon", 4, "hunter3"), ZarvoPlatform::AddPupilResult::Added);
    std::int64_t mina = school.FindPupil("mina")->userNo;
    ASSERT_TRUE(school.MergeStarDocument(mina, {{"grade1", {{"stage1", {3, 2, 0, 0, 0}}}}}, kNow));
    // One failed try and two identical successes make three rows. A copy that dropped duplicates
    // would arrive with two and miss the count of 3 checked after the move.
    school.RecordAttempt(mina, {1, 1, false, "fire", 40, 7, kNow});
    school.RecordAttempt(mina, {1, 1, true, "", 35, 6, kNow + 60});
    school.RecordAttempt(mina, {1, 1, true, "", 35, 6, kNow + 60}); // the same twice is two tries
    school.RecordLevelClear(mina, {1, 1, 1}, kNow + 60);
    school.RecordPlayTime(mina, kNow + 120);
    // The guest's stars are everyone's: they stay behind.
    std::int64_t guest = school.FindPupil("guest")->userNo;
    ASSERT_TRUE(school.MergeStarDocument(guest, {{"grade1", {{"stage2", {1, 0, 0, 0, 0}}}}}, kNow));
  }

  std::string SchoolFile() const { return (folder.Path() / "school.sqlite3").string(); }

  struct Outcome {
    int status;
    std::string out;
    std::string err;
  };
  // Runs the command inside the test process with string streams in place of the console. Each
  // call has fresh streams, so the output of a second run never mixes with the first. Without
  // `merge` the flag is left out entirely.
  Outcome Migrate(bool merge = false) {
    std::vector<std::string> args = {"migrate", "--from", SchoolFile(), "--to", district->Location()};
    if (merge) args.push_back("--merge");
    std::istringstream in;
    std::ostringstream out, err;
    int status = ZarvoPlatform::RunPlatformCommand(args, {in, out, err, false}, [] {});
    return {status, out.str(), err.str()};
  }

  ZarvoTest::TempFolder folder;
  // Declared after `folder`, so it is destroyed first, while the folder still exists.
  std::unique_ptr<TestDatabase> district;
};

TEST_F(SchoolMigrationTest, EverythingArrivesComparesEqualAndASecondRunAddsNothing) {
  Outcome first = Migrate();
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("every table of the school matches the file"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("attempts: 3 in the file, 3 in the database"), std::string::npos) << first.out;
  EXPECT_EQ(first.out.find("DIFFERENT"), std::string::npos) << first.out;

  Outcome second = Migrate();
  ASSERT_EQ(second.status, 0) << second.out << second.err;
  // The word before the number keeps this exact: "added 10 rows" would not match.
  EXPECT_NE(second.out.find("added 0 rows"), std::string::npos) << second.out;

  // The district's server knows the pupils as the school's did.
  PlatformStore store(district->Location(), std::nullopt);
  // Signing in with the old password shows that the credentials came across usable, not just the
  // name.
  ASSERT_TRUE(store.SignIn("mina", "hunter2", kNow, kNow + 60).has_value());
  EXPECT_TRUE(store.TeacherSignIn("kim", "teacher-pw").has_value());
  std::optional<ZarvoPlatform::PupilRecord> mina = store.FindPupil("mina");
  ASSERT_TRUE(mina);
  EXPECT_EQ(mina->grade, 3);
  EXPECT_EQ(store.ClassOf(mina->userNo), "3-2");
  // The window was set on the class, never on mina herself, so finding it here needs the class,
  // its window and her place in it.
  EXPECT_EQ(store.PupilWindow(mina->userNo)->startTime, "22:00");
  EXPECT_EQ(store.StarDocument(mina->userNo).dump(), R"({"grade1":{"stage1":[3,2,0,0,0]}})");
  std::vector<ZarvoPlatform::Attempt> attempts = store.Attempts(mina->userNo);
  // Stops the test here on a wrong count, before attempts[0] is read.
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_EQ(attempts[0], (ZarvoPlatform::Attempt{1, 1, false, "fire", 40, 7, kNow}));
  EXPECT_EQ(store.LevelClearCount(mina->userNo), 1);
  EXPECT_EQ(store.PlayTimeCount(mina->userNo), 1);
  EXPECT_FALSE(store.FindPupil("guest").has_value()) << "no guest travels with the school";
  // A pupil of the district added after the move gets a number of its own.
  EXPECT_EQ(store.AddPupil("newcomer", 1, "hunter4"), ZarvoPlatform::AddPupilResult::Added);
}

TEST_F(SchoolMigrationTest, AnotherSchoolsDatabaseIsJoinedOnlyWhenAsked) {
  {
    // The inner scope ends this store before the command opens the same database.
    PlatformStore other(district->Location(), std::nullopt);
    ASSERT_EQ(other.AddPupil("seo", 2, "hunter5"), ZarvoPlatform::AddPupilResult::Added);
  }
  Outcome refused = Migrate();
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("another school's records"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("--merge"), std::string::npos) << refused.err;
  // The refusal has to come before any pupil is written, or mina would be found here.
  EXPECT_FALSE(PlatformStore(district->Location(), std::nullopt).FindPupil("mina").has_value());

  // Runs on the same database that was just refused, so the flag alone makes the difference.
  Outcome merged = Migrate(true);
  ASSERT_EQ(merged.status, 0) << merged.out << merged.err;
  PlatformStore store(district->Location(), std::nullopt);
  EXPECT_TRUE(store.FindPupil("mina").has_value());
  EXPECT_TRUE(store.FindPupil("seo").has_value());
}

// A login both schools gave to different children is no merge: one of them
// would see the other's stars.
TEST_F(SchoolMigrationTest, ALoginBothSchoolsUseIsRefusedEvenWhenMerging) {
  {
    PlatformStore other(district->Location(), std::nullopt);
    // Same login as the school's mina, but grade 5 instead of 3 and another password.
    ASSERT_EQ(other.AddPupil("mina", 5, "another-child"), ZarvoPlatform::AddPupilResult::Added);
  }
  Outcome refused = Migrate(true);
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("pupils mina"), std::string::npos) << refused.err;
  PlatformStore store(district->Location(), std::nullopt);
  // Nobody in the district uses joon's login, so his absence shows that one clash holds back the
  // whole school.
  EXPECT_FALSE(store.FindPupil("joon").has_value()) << "nothing of the school is half-copied";
}

TEST_F(SchoolMigrationTest, AMissingFileIsNoSchool) {
  std::istringstream in;
  std::ostringstream out, err;
  // Calls the command directly because Migrate always passes the file SetUp wrote.
  int status = ZarvoPlatform::RunPlatformCommand(
      {"migrate", "--from", (folder.Path() / "nothing.sqlite3").string(), "--to", district->Location()},
      {in, out, err, false}, [] {});
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("--from must name a school's SQLite file"), std::string::npos) << err.str();
  // SQLite by default creates a missing file when opening it, so a mistyped path could otherwise
  // leave an empty database behind.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "nothing.sqlite3"));
}

} // namespace
} // namespace ZarvoPlatformTest
