/*
 * Turns a command line into one administrative action on the school's database, or into a running
 * server. RunPlatformCommand parses the arguments and passes them to the handler named by the
 * first plain word. The handlers share no state beyond those arguments and the caller's streams:
 * those that change or show records check their words first, read any password next and open the
 * store last, so a mistyped command ends before it reaches the database. Mistakes in the command
 * line travel as UsageError and other failures as ordinary exceptions, and both become exit codes
 * in RunPlatformCommand.
 */
#include "server/PlatformCli.h"

#include "server/ClockTime.h"
#include "server/ListenAddress.h"
#include "server/PlatformOptions.h"
#include "server/PlatformServer.h"
#include "server/PlatformStore.h"
#include "server/SchoolMigration.h"
#include "server/StarDocument.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <set>

#include <nlohmann/json.hpp>

namespace ZarvoPlatform {

namespace {

// Printed exactly as it stands, so the text starts right after the opening parenthesis to avoid a
// blank first line. Its limits are typed by hand: a change to kMinPasswordLength, to the grade
// range in AddPupil or to the option sets has to be made here as well.
constexpr const char* kUsage = R"(zarvo-platform: the school platform's game API for Zarvo, on one SQLite file
or, for a district's servers sharing it, on one PostgreSQL database.

Commands:
  serve [--listen ADDR:PORT] [--db FILE] [--tls-cert FILE --tls-key FILE]
        [--insecure-lan] [--host-name NAME] [--guest-id ID]
      Answers the game. Listens on 127.0.0.1:18018 unless told otherwise
      (port 0 picks a free one; the first line printed names it). Any
      address other than loopback needs --tls-cert and --tls-key, or
      --insecure-lan for plain HTTP on a network you trust. Plain HTTP
      answers only requests naming the server by a number, by a loopback
      name, by the listen address or by --host-name.
  add-pupil LOGIN --grade G [--class NAME] [--name NAME] [--db FILE]
      Adds a pupil of grade 1 to 6, in a class made with add-class. The
      password (at least 6 characters) is read from standard input (one
      line), never from the command line.
  add-teacher LOGIN [--db FILE]
      Adds a teacher, with a password read as add-pupil reads it.
  add-class NAME --teacher LOGIN [--db FILE]
      Adds a class ("3-2", "3학년 2반") that the teacher sees.
  set-password LOGIN [--db FILE]
      Gives a pupil a new password, read as add-pupil reads it. Games
      already signed in stay signed in; revoke-keys ends them.
  revoke-keys LOGIN [--db FILE]
      Ends every sign-in of the pupil: each game must sign in again.
  list-pupils [--db FILE]
      Prints a header line, then one line per pupil: user number, login id,
      grade, and whether it is the guest account (yes or no).
  progress LOGIN [--db FILE]
      Prints the pupil's stars per stage and their total, level clears and
      play-time reports as JSON.
  set-shutdown HH:mm HH:mm [--db FILE]
      Sets the daily shutdown window (the game ends itself inside it; a
      window may run over midnight, as 22:00 06:00 does).
  set-shutdown off [--db FILE]
      Turns the window off (the default).
  migrate --from FILE --to postgresql://... [--merge]
      Copies a school's teachers, classes, pupils, stars, attempts, level
      clears and play-time reports from its SQLite file into a district's
      database, then compares the two, table by table, by row count and
      checksum. Rows already there are kept: a second run adds nothing. A
      database that holds another school's records is refused unless
      --merge is given; a login id or class name both schools use is
      refused even then.

--db takes a SQLite file or a PostgreSQL connection string
(postgresql://USER@HOST/DATABASE; the password in the string, or in
~/.pgpass or PGPASSWORD as libpq reads them, is never printed). Every
server over one PostgreSQL database answers for all of them: sign-in keys,
sessions and rate limits live in the database.

The database defaults to $XDG_DATA_HOME/zarvo/platform.sqlite3 (else
~/.local/share/zarvo/platform.sqlite3). The guest account, which always
exists, is "guest" with the password "zarvo-guest", the values the game's
installation settings carry; change them with --guest-id and the
environment variable ZARVO_GUEST_PASSWORD, and change the game's settings
to match.
)";

// The command's words and its --options, as given.
struct Arguments {
  // The command itself is words[0] and its operands follow, so "add-pupil mina --grade 3" leaves
  // two words here.
  std::vector<std::string> words;
  // Keyed by the option with its dashes, as "--db". An option given twice keeps the later value.
  std::map<std::string, std::string> values;
  std::set<std::string> switches;
};

// Parse consults these two sets to know whether an option consumes the next argument. A new option
// must be entered in one of them, or Parse refuses it as unknown.
const std::set<std::string> kValueOptions = {"--db",       "--grade",     "--listen",  "--tls-cert", "--tls-key",
                                             "--guest-id", "--host-name", "--teacher", "--class",    "--name",
                                             "--from",     "--to"};
const std::set<std::string> kSwitches = {"--insecure-lan", "--merge"};

// Deliberately not a std::exception, so RunPlatformCommand can tell a mistyped command (exit code
// 2) from one that failed while running (exit code 1).
struct UsageError {
  // Holds only the complaint; the program's name and the pointer to --help are added where it is
  // caught.
  std::string message;
};

// Sorts the arguments in one pass without knowing the command, so options may stand before,
// between or after the words. Which words and values a command needs is checked later by its
// handler.
Arguments Parse(const std::vector<std::string>& args) {
  Arguments parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (kSwitches.contains(arg)) {
      parsed.switches.insert(arg);
    } else if (kValueOptions.contains(arg)) {
      if (i + 1 >= args.size()) throw UsageError{arg + " needs a value"};
      // The increment makes the loop skip the value, which is therefore taken as it is even when
      // it begins with "--". With "--db a.sqlite3 progress mina", i moves from 0 to 1 here and the
      // next round starts at "progress".
      parsed.values[arg] = args[++i];
    } else if (arg.starts_with("--")) {
      throw UsageError{"unknown option " + arg};
    } else {
      // A single dash does not make an option, so "-x" lands here as a word.
      parsed.words.push_back(arg);
    }
  }
  return parsed;
}

// The fallback stands in only for an option that was not given. One given with an empty value
// yields the empty string.
std::string Value(const Arguments& arguments, const std::string& name, const std::string& fallback) {
  auto found = arguments.values.find(name);
  return found == arguments.values.end() ? fallback : found->second;
}

// The administration commands leave the guest account as the server keeps it.
PlatformStore OpenStore(const Arguments& arguments) {
  // The store is built directly in the caller's variable, since returning a fresh temporary
  // neither copies nor moves it. Naming it in a local first would require the type to be movable.
  return PlatformStore(Value(arguments, "--db", DefaultDatabasePath()), std::nullopt);
}

// The count includes the command word, so a command with one operand expects 2. The message reads
// words[0], which exists because a handler is reached only when that word matched a command.
void ExpectWords(const Arguments& arguments, std::size_t count) {
  if (arguments.words.size() != count) throw UsageError{"wrong number of arguments for " + arguments.words[0]};
}

// A login id is what a pupil types: printable, no spaces, at most 64 bytes.
bool ValidLoginId(const std::string& loginId) {
  // The same 64 bytes that PlatformApi accepts in a sign-in form's loginId; a pupil with a longer
  // id could be added but never sign in.
  if (loginId.empty() || loginId.size() > 64) return false;
  // Read as unsigned, because the bytes of Korean letters in UTF-8 are 0x80 and above. As signed
  // char they would be negative, fall below the space and be refused.
  for (unsigned char c : loginId)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

// A class's or a pupil's name as a teacher writes it: spaces allowed, no
// control characters, at most 64 bytes.
bool ValidName(const std::string& name, bool mayBeEmpty) {
  // The caller decides about emptiness: add-pupil may leave out --class and --name, which arrive
  // as empty strings, while add-class must have a name.
  if ((name.empty() && !mayBeEmpty) || name.size() > 64) return false;
  for (unsigned char c : name)
    if (c < ' ' || c == 0x7f) return false;
  return true;
}

// Reads one line, hiding what is typed when input is a terminal. Piped input skips the prompt and
// the terminal calls, so scripts see neither. End of input gives an empty string, which
// NewPassword reports.
std::string ReadPassword(CliStreams& streams) {
  termios saved{};
  bool hidden = streams.interactive && tcgetattr(STDIN_FILENO, &saved) == 0;
  if (hidden) {
    // The prompt goes to the error stream, leaving the output stream to the command's result, and
    // is flushed because no newline follows it.
    streams.err << "password: " << std::flush;
    termios quiet = saved;
    // Only echo is switched off; line editing stays, so a typing slip can still be erased before
    // Enter.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  std::string password;
  std::getline(streams.in, password);
  if (hidden) {
    // Puts back the settings saved before the prompt; otherwise the shell would be left not
    // showing what is typed. The newline below replaces the one from Enter, which was not echoed.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    streams.err << "\n";
  }
  // A line from a file with Windows line endings still ends in a carriage return after getline.
  // Left in place, it would become part of the password and the pupil's typed one would not match.
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return password;
}

// A password a teacher can agree with a child and still not a PIN: four
// digits fall to guessing within a school day.
constexpr std::size_t kMinPasswordLength = 6;

// The password from standard input, or empty after telling why it will not do.
std::string NewPassword(CliStreams& streams) {
  std::string password = ReadPassword(streams);
  if (password.empty()) {
    streams.err << "zarvo-platform: no password on standard input\n";
  } else if (password.size() < kMinPasswordLength) {
    streams.err << "zarvo-platform: a password has at least " << kMinPasswordLength << " characters\n";
    // Emptied so that callers have one test for every refusal: an empty result means the reason
    // has been printed and they return 1.
    password.clear();
  }
  return password;
}

// Everything that can be judged from the command line is checked before the password is asked for,
// so nobody types one only to learn that the grade was wrong. Whether the login id is free and the
// class exists is known only to the store.
int AddPupil(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 2);
  const std::string& loginId = arguments.words[1];
  if (!ValidLoginId(loginId)) throw UsageError{"a login id is 1 to 64 printable characters without spaces"};
  std::string gradeText = Value(arguments, "--grade", "");
  // Exactly one digit is accepted, so "03" and "10" are refused, and the subtraction of '0'
  // further down gives the number directly: '4' becomes 4.
  if (gradeText.size() != 1 || gradeText[0] < '1' || gradeText[0] > '6') throw UsageError{"--grade is 1 to 6"};
  const std::string className = Value(arguments, "--class", "");
  const std::string name = Value(arguments, "--name", "");
  if (!ValidName(className, true)) throw UsageError{"a class name is 1 to 64 characters without control characters"};
  if (!ValidName(name, true)) throw UsageError{"a name is 1 to 64 characters without control characters"};
  std::string password = NewPassword(streams);
  if (password.empty()) return 1;
  PlatformStore store = OpenStore(arguments);
  // The switch has no default, so that a compiler with switch warnings on points here when
  // AddPupilResult gains a value.
  switch (store.AddPupil(loginId, gradeText[0] - '0', password, className, name)) {
    case AddPupilResult::LoginTaken:
      streams.err << "zarvo-platform: the login id " << loginId << " is taken\n";
      return 1;
    case AddPupilResult::NoSuchClass:
      streams.err << "zarvo-platform: no class " << className << " (add it with add-class)\n";
      return 1;
    case AddPupilResult::Added:
      break;
  }
  streams.out << "added pupil " << loginId << ", grade " << gradeText << "\n";
  return 0;
}

int AddTeacher(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 2);
  const std::string& loginId = arguments.words[1];
  if (!ValidLoginId(loginId)) throw UsageError{"a login id is 1 to 64 printable characters without spaces"};
  std::string password = NewPassword(streams);
  if (password.empty()) return 1;
  PlatformStore store = OpenStore(arguments);
  if (!store.AddTeacher(loginId, password)) {
    streams.err << "zarvo-platform: the teacher login id " << loginId << " is taken\n";
    return 1;
  }
  streams.out << "added teacher " << loginId << "\n";
  return 0;
}

int AddClass(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 2);
  const std::string& name = arguments.words[1];
  if (!ValidName(name, false)) throw UsageError{"a class name is 1 to 64 characters without control characters"};
  const std::string teacher = Value(arguments, "--teacher", "");
  if (teacher.empty()) throw UsageError{"add-class needs --teacher LOGIN"};
  PlatformStore store = OpenStore(arguments);
  // The store reports which of the two names was the obstacle, and each gets its own message. Both
  // end with 1 rather than 2, since the command was written correctly.
  switch (store.AddClass(name, teacher)) {
    case AddClassResult::NameTaken:
      streams.err << "zarvo-platform: there is a class " << name << " already\n";
      return 1;
    case AddClassResult::NoSuchTeacher:
      streams.err << "zarvo-platform: no teacher " << teacher << " (add one with add-teacher)\n";
      return 1;
    case AddClassResult::Added:
      break;
  }
  streams.out << "added class " << name << " of " << teacher << "\n";
  return 0;
}

int SetPassword(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 2);
  const std::string& loginId = arguments.words[1];
  // Read before the store is opened, so an unknown login id is reported only after the password
  // has been entered.
  std::string password = NewPassword(streams);
  if (password.empty()) return 1;
  PlatformStore store = OpenStore(arguments);
  if (!store.SetPassword(loginId, password)) {
    streams.err << "zarvo-platform: no pupil " << loginId << " (the guest's password is set with serve)\n";
    return 1;
  }
  streams.out << "set a new password for " << loginId << "\n";
  return 0;
}

int RevokeKeys(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 2);
  const std::string& loginId = arguments.words[1];
  PlatformStore store = OpenStore(arguments);
  // No value means there is no such pupil, while zero means a pupil with no sign-ins to end. Only
  // the first is a failure; the second prints "ended 0 sign-ins" and returns 0.
  std::optional<std::int64_t> ended = store.RevokeKeys(loginId);
  if (!ended) {
    streams.err << "zarvo-platform: no pupil " << loginId << "\n";
    return 1;
  }
  streams.out << "ended " << *ended << " sign-ins of " << loginId << "\n";
  return 0;
}

int ListPupils(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 1);
  PlatformStore store = OpenStore(arguments);
  // Columns are separated by tabs, which ValidLoginId keeps out of the ids that the add commands
  // accept.
  streams.out << "userNo\tloginId\tgrade\tguest\n";
  for (const PupilRecord& pupil : store.ListPupils())
    streams.out << pupil.userNo << "\t" << pupil.loginId << "\t" << pupil.grade << "\t" << (pupil.isGuest ? "yes" : "no")
                << "\n";
  return 0;
}

int Progress(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 2);
  PlatformStore store = OpenStore(arguments);
  std::optional<PupilRecord> pupil = store.FindPupil(arguments.words[1]);
  if (!pupil) {
    streams.err << "zarvo-platform: no pupil " << arguments.words[1] << "\n";
    return 1;
  }
  // The game files its one row of stars and its clears under its first
  // grade whatever the pupil's school grade; the report shows them as the
  // pupil's own, and keeps any other grade a document holds apart.
  const nlohmann::json document = store.StarDocument(pupil->userNo);
  // Collects every row of the document except the game's own, which is reported as "stars". The
  // loop needs the document as a named variable, because items() refers to it without keeping it
  // alive.
  nlohmann::json otherGrades = nlohmann::json::object();
  for (const auto& [key, value] : document.items())
    if (key != kGameStarRow) otherGrades[key] = value;
  LevelClear last = store.LastLevelClear(pupil->userNo);
  // Stages are counted from 1, so stage 0 can only mean that there is no clear yet; the report
  // then shows null instead of a level the game does not have.
  nlohmann::json lastClear = nullptr;
  if (last.stage != 0) lastClear = {{"stage", last.stage}, {"level", last.level}};
  nlohmann::json report = {
      {"loginId", pupil->loginId},
      {"userNo", pupil->userNo},
      {"grade", pupil->grade},
      {"stars", GameStarRow(document)},
      {"starTotal", GameStarTotal(document)},
      {"levelClears", store.LevelClearCount(pupil->userNo)},
      {"lastClear", lastClear},
      {"playTimeReports", store.PlayTimeCount(pupil->userNo)},
  };
  // Added only when such rows exist, so a reader of the JSON must expect the key to be absent.
  if (!otherGrades.empty()) report["otherGrades"] = otherGrades;
  streams.out << report.dump(2) << "\n";
  return 0;
}

int SetShutdown(const Arguments& arguments, CliStreams& streams) {
  std::optional<ShutdownWindow> window;
  // "off" counts only as the sole operand. Any other form has to be two times, so "set-shutdown
  // 22:00" is refused for its number of arguments.
  if (arguments.words.size() == 2 && arguments.words[1] == "off") {
    window = std::nullopt;
  } else {
    ExpectWords(arguments, 3);
    if (!ParseClockTime(arguments.words[1]) || !ParseClockTime(arguments.words[2]))
      throw UsageError{"times are HH:mm, 00:00 to 23:59"};
    // Parsing serves only as the check; the window keeps the text as it was typed. The order of
    // the two times is not compared, since a window may run over midnight.
    window = ShutdownWindow{arguments.words[1], arguments.words[2]};
  }
  PlatformStore store = OpenStore(arguments);
  store.SetShutdown(window);
  streams.out << (window ? "shutdown window " + window->startTime + " to " + window->endTime : "shutdown window off")
              << "\n";
  return 0;
}

int Serve(const Arguments& arguments, CliStreams& streams, const std::function<void()>& waitForStop) {
  ExpectWords(arguments, 1);
  PlatformOptions options;
  // The default is put together as text so that it passes through the same parser as an address
  // given with --listen.
  std::string defaultListen = std::string(kDefaultListenHost) + ":" + std::to_string(kDefaultPort);
  std::string listen = Value(arguments, "--listen", defaultListen);
  std::optional<ListenAddress> address = ParseListenAddress(listen);
  if (!address) throw UsageError{"--listen takes ADDR:PORT, for example 127.0.0.1:18018 or [::1]:0"};
  options.listenHost = address->host;
  options.port = address->port;
  options.databasePath = Value(arguments, "--db", DefaultDatabasePath());
  options.tlsCertificate = Value(arguments, "--tls-cert", "");
  options.tlsPrivateKey = Value(arguments, "--tls-key", "");
  options.insecureLan = arguments.switches.contains("--insecure-lan");
  options.hostName = Value(arguments, "--host-name", "");
  options.guest.loginId = Value(arguments, "--guest-id", kDefaultGuestLoginId);
  // A variable that is set but empty counts as unset and leaves the guest's default password in
  // place.
  if (const char* password = std::getenv("ZARVO_GUEST_PASSWORD"); password && *password)
    options.guest.password = password;
  // Failures are logged from the server's workers; one line at a time.
  std::mutex logLock;
  // Holds the streams and the lock by reference. The lock is declared before the server and so is
  // destroyed after it, which keeps it valid for a worker that logs while the server shuts down.
  options.log = [&streams, &logLock](std::string_view line) {
    std::lock_guard hold(logLock);
    streams.err << line << std::endl;
  };

  PlatformServer server(options);
  ServerStart started = server.Start();
  if (!started.ok) return 1;
  // Warns only when passwords really would travel unencrypted: plain HTTP, allowed by the switch,
  // on an address others can reach. It comes after a successful start, so a server that never
  // listened does not warn.
  if (options.insecureLan && options.tlsCertificate.empty() && !IsLoopbackHost(options.listenHost))
    streams.err << "zarvo-platform: warning: --insecure-lan: passwords and sign-in keys cross the network in "
                   "clear text; anyone on this network can read them. Use it only on a network you trust, or "
                   "give --tls-cert and --tls-key."
                << std::endl;
  // Printed after Start because port 0 becomes a real port only then. The line is flushed at once,
  // since a program waiting to read the address would otherwise get nothing while the next call
  // blocks.
  streams.out << "zarvo-platform: listening on " << server.BaseUrl() << std::endl;
  waitForStop();
  server.Stop();
  return 0;
}

// Success depends on the comparison, not on how many rows were added: a second run that adds 0
// rows still returns 0 when every table matches.
int Migrate(const Arguments& arguments, CliStreams& streams) {
  ExpectWords(arguments, 1);
  std::string from = Value(arguments, "--from", "");
  std::string to = Value(arguments, "--to", "");
  if (from.empty() || to.empty()) throw UsageError{"migrate needs --from FILE and --to DATABASE"};
  MigrationResult result = MigrateSchool(from, to, arguments.switches.contains("--merge"));
  streams.out << "zarvo-platform: added " << result.added << " rows\n";
  for (const TableComparison& table : result.tables) {
    // Each table is listed whether it matches or not, so one that differs can be found before the
    // verdict at the end.
    streams.out << "  " << table.table << ": " << table.sourceRows << " in the file, " << table.copiedRows
                << " in the database, checksum " << table.sourceChecksum;
    if (table.Same()) {
      streams.out << ", the same\n";
    } else {
      streams.out << " against " << table.copiedChecksum << ", DIFFERENT\n";
    }
  }
  if (!result.Same()) {
    streams.err << "zarvo-platform: the database's copy differs from the file\n";
    return 1;
  }
  streams.out << "zarvo-platform: every table of the school matches the file\n";
  return 0;
}

} // namespace

// Returns the process's exit code: 0 for success, 1 when a command could not do its work, 2 when
// it was written wrongly. waitForStop is called by serve alone and decides how long the server
// runs.
int RunPlatformCommand(const std::vector<std::string>& args, CliStreams streams,
                       const std::function<void()>& waitForStop) {
  if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
    (args.empty() ? streams.err : streams.out) << kUsage;
    return args.empty() ? 2 : 0;
  }
  try {
    Arguments arguments = Parse(args);
    // Options without any word, such as "--merge" alone, give an empty command, which matches no
    // handler and ends as unknown.
    std::string command = arguments.words.empty() ? "" : arguments.words[0];
    if (command == "serve") return Serve(arguments, streams, waitForStop);
    if (command == "add-pupil") return AddPupil(arguments, streams);
    if (command == "add-teacher") return AddTeacher(arguments, streams);
    if (command == "add-class") return AddClass(arguments, streams);
    if (command == "set-password") return SetPassword(arguments, streams);
    if (command == "revoke-keys") return RevokeKeys(arguments, streams);
    if (command == "list-pupils") return ListPupils(arguments, streams);
    if (command == "progress") return Progress(arguments, streams);
    if (command == "set-shutdown") return SetShutdown(arguments, streams);
    if (command == "migrate") return Migrate(arguments, streams);
    throw UsageError{"unknown command " + command};
  } catch (const UsageError& usage) {
    streams.err << "zarvo-platform: " << usage.message << " (see zarvo-platform --help)\n";
    return 2;
  } catch (const std::exception& failure) {
    // Receives what the handlers let pass, such as an exception from the store or the migration,
    // so the caller gets a message and a code instead of an exception.
    streams.err << "zarvo-platform: " << failure.what() << "\n";
    return 1;
  }
}

} // namespace ZarvoPlatform
