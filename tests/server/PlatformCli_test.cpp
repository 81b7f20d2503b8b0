// The administration commands as a teacher runs them, on a real database file.
#include "CliFixture.h"
#include "server/PlatformCli.h"
#include "server/PlatformStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ZarvoPlatformTest {
namespace {

using PlatformCliTest = CliFixture;

TEST_F(PlatformCliTest, AddPupilReadsThePasswordFromStandardInput) {
  Outcome added = Run({"add-pupil", "mina", "--grade", "3"}, "hunter2\n");
  ASSERT_EQ(added.status, 0) << added.err;
  EXPECT_EQ(added.out, "added pupil mina, grade 3\n");

  ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
  // The line break that ends the input is not part of the password: "hunter2" signs in, and the
  // same text with the break is refused.
  EXPECT_TRUE(store.SignIn("mina", "hunter2", 0, 100));
  EXPECT_FALSE(store.SignIn("mina", "hunter2\n", 0, 100));
  EXPECT_EQ(store.FindPupil("mina")->grade, 3);
}

// Status 1 means a well-formed command was refused, and 2 means the command line itself was wrong.
// Several rows with status 2 send "pw", which is too short and would give 1 by itself, so they
// also show that the arguments are judged before the password.
TEST_F(PlatformCliTest, AddPupilRefusals) {
  ASSERT_EQ(Run({"add-pupil", "mina", "--grade", "3"}, "hunter2\n").status, 0);
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
  };
  const Case cases[] = {
      {"login taken", {"add-pupil", "mina", "--grade", "2"}, "other\n", 1},
      {"no password", {"add-pupil", "joon", "--grade", "2"}, "", 1},
      {"empty password line", {"add-pupil", "joon", "--grade", "2"}, "\n", 1},
      {"one character", {"add-pupil", "joon", "--grade", "2"}, "7\n", 1},
      {"a four-digit PIN", {"add-pupil", "joon", "--grade", "2"}, "1234\n", 1},
      {"five characters", {"add-pupil", "joon", "--grade", "2"}, "abcde\n", 1},
      {"no grade", {"add-pupil", "joon"}, "pw\n", 2},
      {"grade 7", {"add-pupil", "joon", "--grade", "7"}, "pw\n", 2},
      {"grade 0", {"add-pupil", "joon", "--grade", "0"}, "pw\n", 2},
      {"space in the id", {"add-pupil", "jo on", "--grade", "2"}, "pw\n", 2},
      {"password as an argument", {"add-pupil", "joon", "--grade", "2", "--password", "pw"}, "", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.args, c.input).status, c.status) << c.what;
  // The list must still hold mina alone, with her grade of 3: no refused command added joon or
  // changed an existing pupil.
  EXPECT_EQ(Run({"list-pupils"}).out, "userNo\tloginId\tgrade\tguest\n1\tmina\t3\tno\n");
}

TEST_F(PlatformCliTest, SetPasswordReadsTheNewOneFromStandardInput) {
  ASSERT_EQ(Run({"add-pupil", "mina", "--grade", "3"}, "hunter2\n").status, 0);
  Outcome changed = Run({"set-password", "mina"}, "purple-dino\n");
  ASSERT_EQ(changed.status, 0) << changed.err;
  EXPECT_EQ(changed.out, "set a new password for mina\n");
  {
    // The block closes this store before the commands below work on the same database file.
    ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
    // The new password replaces the old one; the two are not both valid for a time.
    EXPECT_FALSE(store.SignIn("mina", "hunter2", 0, 100));
    EXPECT_TRUE(store.SignIn("mina", "purple-dino", 0, 100));
  }
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
    const char* err;
  };
  // The error text is compared whole, so each refusal has to print exactly this one line. Input
  // with no line at all has its own message, apart from the one for a password under 6 characters.
  const Case cases[] = {
      {"too short", {"set-password", "mina"}, "1234\n", 1, "zarvo-platform: a password has at least 6 characters\n"},
      {"no password", {"set-password", "mina"}, "", 1, "zarvo-platform: no password on standard input\n"},
      {"no such pupil", {"set-password", "joon"}, "purple-dino\n", 1,
       "zarvo-platform: no pupil joon (the guest's password is set with serve)\n"},
      {"no login", {"set-password"}, "purple-dino\n", 2,
       "zarvo-platform: wrong number of arguments for set-password (see zarvo-platform --help)\n"},
  };
  for (const Case& c : cases) {
    Outcome refused = Run(c.args, c.input);
    EXPECT_EQ(refused.status, c.status) << c.what;
    EXPECT_EQ(refused.err, c.err) << c.what;
  }
  // After all the refusals the password set at the start still works, so none of them touched it.
  ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
  EXPECT_TRUE(store.SignIn("mina", "purple-dino", 0, 100));
}

TEST_F(PlatformCliTest, RevokeKeysEndsEverySignInOfThePupilOnly) {
  ASSERT_EQ(Run({"add-pupil", "mina", "--grade", "3"}, "hunter2\n").status, 0);
  ASSERT_EQ(Run({"add-pupil", "joon", "--grade", "4"}, "correct horse\n").status, 0);
  // Mina signs in twice because each sign-in makes a separate key, and one command has to end
  // both. Joon's key is there to show that other pupils keep theirs.
  std::string minas[2], joons;
  {
    ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
    minas[0] = *store.SignIn("mina", "hunter2", 0, 100);
    minas[1] = *store.SignIn("mina", "hunter2", 0, 100);
    joons = *store.SignIn("joon", "correct horse", 0, 100);
  }
  Outcome revoked = Run({"revoke-keys", "mina"});
  ASSERT_EQ(revoked.status, 0) << revoked.err;
  EXPECT_EQ(revoked.out, "ended 2 sign-ins of mina\n");
  EXPECT_EQ(Run({"revoke-keys", "nobody"}).status, 1);
  ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
  // All three keys were made with the same numbers and are looked up at the same time, 10. Since
  // joon's is still found there, mina's are gone because of the command and not because of their
  // age.
  EXPECT_FALSE(store.KeyOwner(minas[0], 10));
  EXPECT_FALSE(store.KeyOwner(minas[1], 10));
  EXPECT_TRUE(store.KeyOwner(joons, 10));
  // A sign-in after the revocation works as ever.
  EXPECT_TRUE(store.SignIn("mina", "hunter2", 0, 100));
}

TEST_F(PlatformCliTest, ProgressShowsStarsAndReports) {
  ASSERT_EQ(Run({"add-pupil", "mina", "--grade", "3"}, "hunter2\n").status, 0);
  {
    ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
    std::int64_t userNo = store.FindPupil("mina")->userNo;
    // The game's first grade is "grade1" in the star document but 0 in a level clear, as the next
    // line has it: grade 0, stage 2, level 3. The report has to bring both together under the
    // pupil's own grade, 3.
    store.MergeStarDocument(userNo, nlohmann::json::parse(R"({"grade1":{"stage2":[0,0,3,0,0]}})"), 10);
    store.RecordLevelClear(userNo, {0, 2, 3}, 10);
    store.RecordPlayTime(userNo, 10);
    store.RecordPlayTime(userNo, 70);
  }
  Outcome progress = Run({"progress", "mina"});
  ASSERT_EQ(progress.status, 0) << progress.err;
  nlohmann::json report = nlohmann::json::parse(progress.out);
  // The game's first grade is the pupil's own: a grade-3 pupil's stars and
  // clears are not reported as grade 1's or grade 0's.
  EXPECT_EQ(report["grade"], 3);
  // The library's default JSON object keeps its keys sorted, so dump() gives one fixed text to
  // compare. This is also why "level" comes before "stage" in the last clear below.
  EXPECT_EQ(report["stars"].dump(), R"({"stage2":[0,0,3,0,0]})");
  // The total adds up the stars of every level: 0 + 0 + 3 + 0 + 0 is 3.
  EXPECT_EQ(report["starTotal"], 3);
  EXPECT_EQ(report["levelClears"], 1);
  EXPECT_EQ(report["lastClear"].dump(), R"({"level":3,"stage":2})");
  EXPECT_EQ(report["playTimeReports"], 2);
  EXPECT_FALSE(report.contains("otherGrades"));
  // The raw output is searched, not the parsed report, so that the game's label cannot turn up
  // under any key or inside a value.
  EXPECT_EQ(progress.out.find("grade1"), std::string::npos) << progress.out;
  EXPECT_EQ(Run({"progress", "nobody"}).status, 1);
}

// A pupil with nothing yet has no last clear; grades the game never writes
// are still shown, apart from the pupil's own stars.
TEST_F(PlatformCliTest, ProgressOfAPupilWithNoClearAndAForeignGrade) {
  ASSERT_EQ(Run({"add-pupil", "joon", "--grade", "2"}, "hunter2\n").status, 0);
  nlohmann::json report = nlohmann::json::parse(Run({"progress", "joon"}).out);
  // A missing clear is a JSON null, whereas missing stars are an empty object and a total of 0, so
  // a reader must handle the two differently.
  EXPECT_TRUE(report["lastClear"].is_null());
  EXPECT_EQ(report["stars"].dump(), "{}");
  EXPECT_EQ(report["starTotal"], 0);
  {
    ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
    // "grade1" counts as joon's own grade, 2, while "grade4" is a grade of its own in the
    // document.
    store.MergeStarDocument(store.FindPupil("joon")->userNo,
                            nlohmann::json::parse(R"({"grade1":{"stage1":[1]},"grade4":{"stage1":[3,3]}})"), 10);
  }
  report = nlohmann::json::parse(Run({"progress", "joon"}).out);
  EXPECT_EQ(report["stars"].dump(), R"({"stage1":[1]})");
  // Only the own grade counts towards the total: with the two threes of "grade4" it would be 7
  // instead of 1.
  EXPECT_EQ(report["starTotal"], 1);
  EXPECT_EQ(report["otherGrades"].dump(), R"({"grade4":{"stage1":[3,3]}})");
}

// Every message a teacher reads is worded alike: lower case, naming the
// pupil, whatever script the login id is in.
TEST_F(PlatformCliTest, EveryCommandsMessageIsWordedAlike) {
  struct Case {
    std::vector<std::string> args;
    std::string input;
    std::string out;
  };
  // The rows run in order on one database and build on each other. 민수 must be added before the
  // password is set and the keys are revoked, and the list at the end shows both pupils numbered
  // as they were added. Revoking when nobody has signed in is a success that ended 0 sign-ins.
  const Case cases[] = {
      {{"add-pupil", "mina", "--grade", "3"}, "hunter2\n", "added pupil mina, grade 3\n"},
      {{"add-pupil", "민수", "--grade", "4"}, "hunter2\n", "added pupil 민수, grade 4\n"},
      {{"set-password", "민수"}, "purple-dino\n", "set a new password for 민수\n"},
      {{"revoke-keys", "민수"}, "", "ended 0 sign-ins of 민수\n"},
      {{"set-shutdown", "22:00", "06:00"}, "", "shutdown window 22:00 to 06:00\n"},
      {{"set-shutdown", "off"}, "", "shutdown window off\n"},
      {{"list-pupils"}, "", "userNo\tloginId\tgrade\tguest\n1\tmina\t3\tno\n2\t민수\t4\tno\n"},
  };
  for (const Case& c : cases) {
    Outcome outcome = Run(c.args, c.input);
    EXPECT_EQ(outcome.status, 0) << c.args[0] << ": " << outcome.err;
    EXPECT_EQ(outcome.out, c.out) << c.args[0];
  }
}

TEST_F(PlatformCliTest, SetShutdownTakesTwoClockTimesOrOff) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // The first row starts later than it ends, which is allowed because the window runs past
  // midnight. A time needs two digits each for hour and minute and an hour below 24, so "24:00",
  // "9:00" and "09:00:00" are refused. One time alone is refused too, as "off" is the only single
  // argument accepted in these tests.
  const Case cases[] = {
      {{"set-shutdown", "22:00", "06:00"}, 0}, {{"set-shutdown", "24:00", "06:00"}, 2},
      {{"set-shutdown", "9:00", "10:00"}, 2},  {{"set-shutdown", "09:00:00", "10:00"}, 2},
      {{"set-shutdown", "22:00"}, 2},          {{"set-shutdown"}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.args).status, c.status) << c.args.size();
  {
    ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
    // Only the first row was accepted, so its times must still be stored after the five refusals.
    // The ASSERT also guards the two lines below, which read through the optional.
    ASSERT_TRUE(store.Shutdown());
    EXPECT_EQ(store.Shutdown()->startTime, "22:00");
    EXPECT_EQ(store.Shutdown()->endTime, "06:00");
  }
  EXPECT_EQ(Run({"set-shutdown", "off"}).status, 0);
  ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
  // "off" leaves no window at all, not one with empty times.
  EXPECT_FALSE(store.Shutdown());
}

TEST_F(PlatformCliTest, UsageAndUnknownCommands) {
  std::istringstream in;
  std::ostringstream out, err;
  // The empty lambda stands where serve would wait to be told to stop; these two calls do not
  // serve, so it has nothing to do.
  EXPECT_EQ(ZarvoPlatform::RunPlatformCommand({"--help"}, {in, out, err, false}, [] {}), 0);
  EXPECT_NE(out.str().find("zarvo-guest"), std::string::npos);
  // Asking for help is a success, but giving no command at all is a usage error.
  EXPECT_EQ(ZarvoPlatform::RunPlatformCommand({}, {in, out, err, false}, [] {}), 2);
  EXPECT_EQ(Run({"drop-everything"}).status, 2);
  EXPECT_EQ(Run({"serve", "--listen", "nowhere"}).status, 2);
}

TEST_F(PlatformCliTest, ServeRefusesPlainHttpOnTheNetwork) {
  Outcome refused = Run({"serve", "--listen", "0.0.0.0:0"});
  // The address is well formed, so this is a refusal with status 1, unlike "nowhere" above, which
  // gives 2. The message has to name the option that would allow it.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("--insecure-lan"), std::string::npos) << refused.err;
}

TEST_F(PlatformCliTest, ServeWarnsThatPlainHttpOnTheNetworkIsReadable) {
  Outcome served = Run({"serve", "--listen", "0.0.0.0:0", "--insecure-lan"});
  EXPECT_EQ(served.status, 0) << served.err;
  EXPECT_NE(served.err.find("zarvo-platform: warning: --insecure-lan: passwords and sign-in keys cross the network "
                            "in clear text"),
            std::string::npos)
      << served.err;
  // On loopback nothing leaves the machine: no warning.
  Outcome local = Run({"serve", "--listen", "127.0.0.1:0", "--insecure-lan"});
  EXPECT_EQ(local.status, 0) << local.err;
  EXPECT_EQ(local.err.find("warning"), std::string::npos) << local.err;
}

// A school's own name for its server is answered; a name it did not give is not.
TEST_F(PlatformCliTest, ServeAnswersTheHostNameItIsGiven) {
  std::istringstream in;
  std::ostringstream out, err;
  // Both start at 0, which is no HTTP status, so the checks at the end fail if the lambda never
  // runs or a request gets no answer.
  int named = 0, other = 0;
  // The command calls the lambda while it is serving and returns after it, so the requests have to
  // be made inside; once the call is back there is no server to ask.
  int status = ZarvoPlatform::RunPlatformCommand(
      {"serve", "--listen", "127.0.0.1:0", "--host-name", "zarvo.school.lan", "--db", Database()},
      {in, out, err, false}, [&] {
        std::string line = out.str();
        int port = std::stoi(line.substr(line.rfind(':') + 1));
        httplib::Client game("127.0.0.1", port);
        httplib::Params guest{{"gameNo", "18"}, {"loginId", "guest"}, {"loginPw", "zarvo-guest"}};
        auto answer = [&](const std::string& host) {
          httplib::Result result = game.Post("/api/game/login", {{"Host", host}}, guest);
          return result ? result->status : 0;
        };
        // The option gave the name without a port, while this header carries one, as a client's
        // does on a port other than 80. The name must match all the same.
        named = answer("zarvo.school.lan:" + std::to_string(port));
        other = answer("zarvo.other.lan");
      });
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_EQ(named, 200);
  // 421 is HTTP's Misdirected Request: the server was reached but does not answer for that host.
  EXPECT_EQ(other, 421);
}

TEST_F(PlatformCliTest, ServeWillNotMakeAPupilTheGuest) {
  // This pupil takes the login id that serve uses for the guest unless told otherwise.
  ASSERT_EQ(Run({"add-pupil", "guest", "--grade", "2"}, "mine-too\n").status, 0);
  Outcome refused = Run({"serve", "--listen", "127.0.0.1:0"});
  EXPECT_EQ(refused.status, 1);
  // The message must point to the option that gives the guest another id, which the next line then
  // uses with success.
  EXPECT_NE(refused.err.find("--guest-id"), std::string::npos) << refused.err;
  EXPECT_EQ(Run({"serve", "--listen", "127.0.0.1:0", "--guest-id", "visitor"}).status, 0);
  ZarvoPlatform::PlatformStore store(Database(), std::nullopt);
  // The pupil keeps the password chosen above, and the guest account made under the other id has
  // the default guest password.
  EXPECT_TRUE(store.SignIn("guest", "mine-too", 0, 100));
  EXPECT_TRUE(store.SignIn("visitor", "zarvo-guest", 0, 100));
}

TEST_F(PlatformCliTest, ServeAnswersUntilToldToStop) {
  std::istringstream in;
  std::ostringstream out, err;
  bool waited = false;
  int status = ZarvoPlatform::RunPlatformCommand({"serve", "--listen", "127.0.0.1:0", "--db", Database()},
                                                 {in, out, err, false}, [&] { waited = true; });
  EXPECT_EQ(status, 0) << err.str();
  EXPECT_TRUE(waited);
  // rfind with position 0 can match only at the start, so this asks whether the output begins with
  // the text. The port is left out because the system picks it.
  EXPECT_EQ(out.str().rfind("zarvo-platform: listening on http://127.0.0.1:", 0), 0u) << out.str();
}

} // namespace
} // namespace ZarvoPlatformTest
