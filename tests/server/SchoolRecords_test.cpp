// Teachers, classes and attempts: a database of the first release brought
// forward without loss, the commands that make a school's classes, and the
// game's attempt reports on a real server.
#include "CliFixture.h"
#include "PlatformFixture.h"
#include "server/SqliteDatabase.h"

#include "server/SchemaMigrations.h"

#include <sstream>

namespace ZarvoPlatformTest {
namespace {

namespace fs = std::filesystem;
using ZarvoPlatform::PlatformStore;

// A file the first release wrote: pupils mina (grade 3, "hunter2") and joon,
// mina's clear of level 1-3 and her stars, a shutdown window, a live key.
fs::path FirstReleaseCopy(const ZarvoTest::TempFolder& folder) {
  // Opening a store upgrades the file in place, so tests work on a copy and the checked-in data
  // keeps its old schema. Without overwrite options copy_file throws when the target exists, which
  // allows one copy per folder.
  fs::path copy = folder.Path() / "platform.sqlite3";
  fs::copy_file(fs::path(ZARVO_TEST_DATA) / "platform-first-release.sqlite3", copy);
  return copy;
}

TEST(SchemaMigration, AFirstReleaseDatabaseKeepsEverythingAndGainsTheNewTables) {
  ZarvoTest::TempFolder folder;
  const fs::path file = FirstReleaseCopy(folder);
  // The first pass opens the old schema and upgrades it; the second opens the file that pass left
  // behind. The same checks on both show that the upgrade reached the disk and that opening again
  // neither repeats it nor loses anything.
  for (int open = 0; open < 2; ++open) {
    PlatformStore store(file.string(), std::nullopt);
    std::optional<ZarvoPlatform::PupilRecord> mina = store.FindPupil("mina");
    ASSERT_TRUE(mina) << open;
    EXPECT_EQ(mina->grade, 3);
    EXPECT_TRUE(store.FindPupil("joon"));
    EXPECT_TRUE(store.SignIn("mina", "hunter2", 1, 2)) << "her password still signs her in";
    EXPECT_EQ(store.LevelClearCount(mina->userNo), 1);
    EXPECT_EQ(store.LastLevelClear(mina->userNo).level, 3);
    EXPECT_EQ(store.StarDocument(mina->userNo).dump(), R"({"1":[3,2,1]})");
    ASSERT_TRUE(store.Shutdown());
    EXPECT_EQ(store.Shutdown()->startTime, "22:00");
    EXPECT_EQ(store.ClassOf(mina->userNo), std::nullopt) << "a pupil of before has no class";
    EXPECT_TRUE(store.Attempts(mina->userNo).empty());
    EXPECT_EQ(store.IntegrityCheck(), "ok");
  }
  // The store of the last pass is gone by now, so this plain connection reads the version from the
  // file itself.
  ZarvoPlatform::SqliteDatabase db(file.string());
  EXPECT_EQ(ZarvoPlatform::SchemaVersion(db), ZarvoPlatform::CurrentSchemaVersion());
}

TEST(SchemaMigration, AFreshFileIsMadeAtTheCurrentVersion) {
  ZarvoTest::TempFolder folder;
  const fs::path file = folder.Path() / "new.sqlite3";
  { PlatformStore store(file.string(), std::nullopt); }
  ZarvoPlatform::SqliteDatabase db(file.string());
  EXPECT_EQ(ZarvoPlatform::SchemaVersion(db), ZarvoPlatform::CurrentSchemaVersion());
}

TEST(SchemaMigration, AFileFromANewerServerIsRefusedAndLeftAsItIs) {
  ZarvoTest::TempFolder folder;
  const fs::path file = FirstReleaseCopy(folder);
  // Counted from the current version, so the file stays one step too new whenever a migration is
  // added.
  const int newer = ZarvoPlatform::CurrentSchemaVersion() + 1;
  {
    ZarvoPlatform::SqliteDatabase db(file.string());
    db.Execute("PRAGMA user_version = " + std::to_string(newer));
  }
  EXPECT_THROW(PlatformStore(file.string(), std::nullopt), ZarvoPlatform::SqliteError);
  ZarvoPlatform::SqliteDatabase db(file.string());
  EXPECT_EQ(ZarvoPlatform::SchemaVersion(db), newer);
  // The copy had no teachers table to begin with, so a count of 0 shows that the refusal came
  // before any migration step created it.
  EXPECT_EQ(db.PragmaText("SELECT count(*) FROM sqlite_master WHERE name = 'teachers'"), "0");
}

using SchoolCommandsTest = CliFixture;

TEST_F(SchoolCommandsTest, ATeachersClassTakesItsPupils) {
  // The second argument of Run is the command's input, here the password line. The order matters:
  // a class needs an existing teacher, and a pupil's --class needs an existing class.
  Outcome teacher = Run({"add-teacher", "kim"}, "chalk-dust\n");
  ASSERT_EQ(teacher.status, 0) << teacher.err;
  EXPECT_EQ(teacher.out, "added teacher kim\n");
  Outcome made = Run({"add-class", "3학년 2반", "--teacher", "kim"});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "added class 3학년 2반 of kim\n");
  ASSERT_EQ(Run({"add-pupil", "mina", "--grade", "3", "--class", "3학년 2반", "--name", "김민아"}, "hunter2\n").status,
            0);
  ASSERT_EQ(Run({"add-pupil", "joon", "--grade", "3"}, "correct horse\n").status, 0);

  PlatformStore store(Database(), std::nullopt);
  EXPECT_EQ(store.ClassOf(store.FindPupil("mina")->userNo), "3학년 2반");
  EXPECT_EQ(store.ClassOf(store.FindPupil("joon")->userNo), std::nullopt);
  // The password is the right one, so the refusal comes from kim being a teacher and not from a
  // wrong guess.
  EXPECT_FALSE(store.SignIn("kim", "chalk-dust", 1, 2)) << "a teacher is no pupil of the game";
}

TEST_F(SchoolCommandsTest, RefusalsChangeNothing) {
  // Kim and class 3-2 must exist first, otherwise the two "taken" rows below would have nothing to
  // collide with.
  ASSERT_EQ(Run({"add-teacher", "kim"}, "chalk-dust\n").status, 0);
  ASSERT_EQ(Run({"add-class", "3-2", "--teacher", "kim"}).status, 0);
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
  };
  // Status 2 marks arguments that are wrong in themselves: a missing --teacher, a control
  // character, a name of 65 characters. Status 1 marks well-formed commands refused for their
  // password or for what the database holds or lacks.
  const Case cases[] = {
      {"teacher taken", {"add-teacher", "kim"}, "another-one\n", 1},
      {"teacher's short password", {"add-teacher", "lee"}, "12345\n", 1},
      {"teacher without a password", {"add-teacher", "lee"}, "", 1},
      {"class taken", {"add-class", "3-2", "--teacher", "kim"}, "", 1},
      {"class of no teacher", {"add-class", "4-1", "--teacher", "nobody"}, "", 1},
      {"class without a teacher", {"add-class", "4-1"}, "", 2},
      {"class name with a line break", {"add-class", "4\n1", "--teacher", "kim"}, "", 2},
      {"class name too long", {"add-class", std::string(65, 'c'), "--teacher", "kim"}, "", 2},
      {"pupil in no class", {"add-pupil", "mina", "--grade", "3", "--class", "9-9"}, "hunter2\n", 1},
      {"pupil name with a tab", {"add-pupil", "mina", "--grade", "3", "--name", "a\tb"}, "hunter2\n", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.args, c.input).status, c.status) << c.what;
  PlatformStore store(Database(), std::nullopt);
  EXPECT_FALSE(store.FindPupil("mina")) << "a pupil refused for the class is not added without it";
  EXPECT_FALSE(store.AddTeacher("kim", "whatever")) << "kim is still the first kim";
}

class AttemptReportTest : public PlatformFixture {
protected:
  // The pupils have to be in the store before mina can sign in, and her number is looked up with
  // the key that sign-in returns. A failed assertion here keeps the test body from running.
  void SetUp() override {
    PlatformFixture::SetUp();
    ASSERT_EQ(Store().AddPupil("mina", 3, "hunter2"), ZarvoPlatform::AddPupilResult::Added);
    ASSERT_EQ(Store().AddPupil("joon", 4, "correct horse"), ZarvoPlatform::AddPupilResult::Added);
    key = SignIn("mina", "hunter2");
    userNo = UserNo(key);
  }

  // Builds a valid report of a failed attempt, then applies the changes by field name. An empty
  // value leaves the field out altogether: {"uuid", ""} sends a form with no uuid, not a blank
  // one.
  httplib::Params Attempt(std::initializer_list<std::pair<const std::string, std::string>> changes) {
    httplib::Params form{{"userNo", userNo}, {"gameNo", "18"}, {"uuid", key},      {"stageNum", "2"},
                         {"level", "4"},     {"result", "fail"}, {"reason", "fire"}, {"seconds", "95"},
                         {"blocks", "7"}};
    for (const auto& [name, value] : changes) {
      // Params is a multimap, so without the erase a changed field would be sent twice, with the
      // old value and the new.
      form.erase(name);
      if (!value.empty()) form.emplace(name, value);
    }
    return form;
  }

  std::string key;
  std::string userNo;
};

TEST_F(AttemptReportTest, EveryFinishedAttemptIsKeptInOrder) {
  ASSERT_EQ(Post("game/attempt", Attempt({})).Code(), 1);
  // Moves the server's time between the reports, so the second must be stored with kStartTime +
  // 30.
  clock += 30;
  ASSERT_EQ(Post("game/attempt", Attempt({{"result", "clear"}, {"reason", "ignored"}, {"seconds", "120"}})).Code(), 1);
  std::vector<ZarvoPlatform::Attempt> attempts = Store().Attempts(std::stoll(userNo));
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0], (ZarvoPlatform::Attempt{2, 4, false, "fire", 95, 7, kStartTime}));
  // A clear has no reason to fail: the "ignored" that was sent is stored as an empty string.
  EXPECT_EQ(attempts[1], (ZarvoPlatform::Attempt{2, 4, true, "", 120, 7, kStartTime + 30}));
}

TEST_F(AttemptReportTest, RefusedReportsStoreNothing) {
  const std::string joonKey = SignIn("joon", "correct horse");
  struct Case {
    const char* what;
    httplib::Params form;
  };
  // Each row changes one field of a valid report, so a refusal can be traced to that field. The
  // reason rows keep the result "fail", because a clear would drop the reason. A day is 24 * 60 *
  // 60 = 86400 seconds, so 86401 is the first value past it.
  const Case cases[] = {
      {"another pupil's number", Attempt({{"userNo", UserNo(joonKey)}})},
      {"no key", Attempt({{"uuid", ""}})},
      {"another game", Attempt({{"gameNo", "19"}})},
      {"stage 7", Attempt({{"stageNum", "7"}})},
      {"level 0", Attempt({{"level", "0"}})},
      {"a result of neither kind", Attempt({{"result", "won"}})},
      {"a reason with a space", Attempt({{"reason", "off road"}})},
      {"a reason in capitals", Attempt({{"reason", "FIRE"}})},
      {"a reason with markup", Attempt({{"reason", "<b>"}})},
      {"a reason too long", Attempt({{"reason", std::string(33, 'a')}})},
      {"negative seconds", Attempt({{"seconds", "-1"}})},
      {"more than a day", Attempt({{"seconds", "86401"}})},
      {"seconds as text", Attempt({{"seconds", "ten"}})},
      {"no block count", Attempt({{"blocks", ""}})},
  };
  for (const Case& c : cases) EXPECT_EQ(Post("game/attempt", c.form).Code(), -1) << c.what;
  // Attempts add up, so one look after the loop shows whether any row left something under mina's
  // number.
  EXPECT_TRUE(Store().Attempts(std::stoll(userNo)).empty());
}

} // namespace
} // namespace ZarvoPlatformTest
