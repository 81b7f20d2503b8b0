#pragma once
// The platform's storage: one SQLite file, or one PostgreSQL database that
// several instances share, holding the pupils, their sign-in keys,
// progress documents, level-clear and play-time records, and the daily
// shutdown window. Safe to call from the server's worker threads: writes
// run one at a time under a lock, reads one at a time under another, and
// password hashing, the slow part of a sign-in, runs outside both.
#include "server/SqlDatabase.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace ZarvoPlatform {

struct GuestAccount {
  std::string loginId;
  std::string password;
};

struct PupilRecord {
  std::int64_t userNo = 0;
  std::string loginId;
  int grade = 0;
  bool isGuest = false;
};

struct LevelClear {
  int grade = 0;
  int stage = 0;
  int level = 0;
};

struct ShutdownWindow {
  std::string startTime; // "HH:mm"
  std::string endTime;
};

// A pupil as the class ranking shows one: the name and the game's stars.
struct StarTotal {
  std::string loginId;
  int stars = 0;
};

enum class AddPupilResult { Added, LoginTaken, NoSuchClass };

struct ClassRecord {
  std::int64_t classNo = 0;
  std::string name;
  std::optional<ShutdownWindow> window;
};

struct TeacherSession {
  std::int64_t teacherNo = 0;
  std::string loginId;
  std::string csrfToken;
};

// A pupil as the class page lists them.
struct ClassPupil {
  PupilRecord pupil;
  std::string name;
  std::string starDocument; // the progress document's text, {} when none
};

// A pupil to add in bulk, password already hashed.
struct NewPupil {
  std::string loginId;
  std::string name;
  int grade = 1;
  std::string passwordHash;
};
enum class AddClassResult { Added, NameTaken, NoSuchTeacher };

// One finished attempt at a level, as the game reports it.
struct Attempt {
  int stage = 0;
  int level = 0;
  bool cleared = false;
  std::string reason; // why a fail failed, in the game's own words ("fire", "cant"); empty for a clear
  std::int64_t gameSeconds = 0;
  std::int64_t blockCount = 0;
  std::int64_t reportedAt = 0;
  bool operator==(const Attempt&) const = default;
};

// A rate limit's count for one name (a login id, an address, a key's
// digest) and when it last changed.
struct Counter {
  double amount = 0;
  std::int64_t touchedAt = 0;
};

class PlatformStore {
public:
  // Opens or creates the database file, or connects to the PostgreSQL
  // database a postgresql:// location names. With a guest account, makes
  // sure it exists with that password; the administration commands leave
  // it as the server set it.
  PlatformStore(const std::string& location, const std::optional<GuestAccount>& guest);

  // A pupil, in a class when `className` names one (which must exist).
  AddPupilResult AddPupil(const std::string& loginId, int grade, std::string_view password,
                          const std::string& className = {}, const std::string& name = {});
  std::vector<PupilRecord> ListPupils();
  std::optional<PupilRecord> FindPupil(const std::string& loginId);
  // Every pupil of `grade` but the guest, with the stars the game shows,
  // in no particular order. A stored document that cannot be read counts
  // no stars rather than hide the whole grade.
  std::vector<StarTotal> StarTotalsOfGrade(int grade);

  // A new sign-in key valid until `expiresAt` (seconds since the epoch), or
  // empty when the id or the password is wrong.
  std::optional<std::string> SignIn(const std::string& loginId, std::string_view password, std::int64_t now,
                                    std::int64_t expiresAt);
  // A new password for a pupil (the guest's is the server's setting); false
  // when there is no such pupil. Keys already handed out stay valid.
  bool SetPassword(const std::string& loginId, std::string_view password);
  // Ends every sign-in key of the pupil at once; the number ended, or empty
  // when there is no such pupil.
  std::optional<std::int64_t> RevokeKeys(const std::string& loginId);

  // The pupil a key belongs to while it has not expired.
  std::optional<PupilRecord> KeyOwner(std::string_view key, std::int64_t now);

  // A one-time code that stands for the pupil until `expiresAt`.
  std::string IssueLinkCode(std::int64_t userNo, std::int64_t now, std::int64_t expiresAt);
  // A new sign-in key for the code's pupil, valid until `keyExpiresAt`; the
  // code is used up either way. Empty for an unknown, used or expired code.
  std::optional<std::string> RedeemLinkCode(std::string_view code, std::int64_t now, std::int64_t keyExpiresAt);

  // Teachers sign in to see their own classes; their login ids are apart
  // from the pupils'. False when the id is taken.
  bool AddTeacher(const std::string& loginId, std::string_view password);
  AddClassResult AddClass(const std::string& name, const std::string& teacherLoginId);
  // The class a pupil is in; empty when none.
  std::optional<std::string> ClassOf(std::int64_t userNo);

  // The teacher's number when the password is right.
  std::optional<std::int64_t> TeacherSignIn(const std::string& loginId, std::string_view password);
  // A new dashboard session: its cookie value and its CSRF token.
  std::pair<std::string, std::string> OpenTeacherSession(std::int64_t teacherNo, std::int64_t now,
                                                         std::int64_t expiresAt);
  std::optional<TeacherSession> FindTeacherSession(std::string_view cookie, std::int64_t now);
  void CloseTeacherSession(std::string_view cookie);
  std::vector<ClassRecord> TeacherClasses(std::int64_t teacherNo);
  // The class of that name when the teacher holds it; none for another's.
  std::optional<ClassRecord> TeachersClass(std::int64_t teacherNo, const std::string& name);
  std::vector<ClassPupil> ClassPupils(std::int64_t classNo);
  // Every attempt of the class's pupils, by user number, oldest first.
  std::vector<std::pair<std::int64_t, Attempt>> ClassAttempts(std::int64_t classNo);
  // The pupil when in one of the teacher's classes.
  std::optional<PupilRecord> TeachersPupil(std::int64_t teacherNo, const std::string& loginId);
  // All added, in one transaction, or none: the logins already taken.
  std::vector<std::string> AddPupils(std::int64_t classNo, const std::vector<NewPupil>& pupils);
  void SetClassWindow(std::int64_t classNo, const std::optional<ShutdownWindow>& window);
  // The pupil's class's window, else the school's.
  std::optional<ShutdownWindow> PupilWindow(std::int64_t userNo);

  void RecordAttempt(std::int64_t userNo, const Attempt& attempt);
  // The pupil's attempts, oldest first.
  std::vector<Attempt> Attempts(std::int64_t userNo);

  void RecordLevelClear(std::int64_t userNo, const LevelClear& clear, std::int64_t now);
  void RecordPlayTime(std::int64_t userNo, std::int64_t now);
  // The most recent clear, or all zeros when the pupil has none.
  LevelClear LastLevelClear(std::int64_t userNo);
  std::int64_t LevelClearCount(std::int64_t userNo);
  std::int64_t PlayTimeCount(std::int64_t userNo);

  // The stored progress document ({} when there is none). Throws when the
  // stored text cannot be read, rather than pass it off as empty.
  nlohmann::json StarDocument(std::int64_t userNo);
  // Merges an upload into the stored document and returns the result; empty,
  // with the stored document unchanged, when the result would pass
  // kMaxStarDocumentBytes.
  std::optional<nlohmann::json> MergeStarDocument(std::int64_t userNo, const nlohmann::json& upload,
                                                  std::int64_t now);

  // The counter `name` keeps in `book`, or none.
  std::optional<Counter> ReadCounter(std::string_view book, std::string_view name);
  // Hands the counter (none yet: empty) to `change` and stores what it
  // makes of it, in one transaction that holds the row, so servers sharing
  // the database count every try. Counters of the book untouched since
  // `forgetBefore` are dropped on the way.
  Counter UpdateCounter(std::string_view book, std::string_view name, std::int64_t forgetBefore,
                        const std::function<Counter(const std::optional<Counter>&)>& change);
  void ForgetCounter(std::string_view book, std::string_view name);

  std::optional<ShutdownWindow> Shutdown();
  // Times must already be valid "HH:mm"; empty turns the window off.
  void SetShutdown(const std::optional<ShutdownWindow>& window);

  // "ok" when the database engine finds the data sound.
  std::string IntegrityCheck();

private:
  void CreateSchema();
  void EnsureGuest(const GuestAccount& guest);
  std::optional<std::string> Setting(const std::string& name);

  // Writes go one at a time through `_db`. Reads have a connection of their
  // own: while another process (an add-pupil run, a backup) holds the
  // file's write lock, a write waits for it under `_lock` and every key
  // check and star read goes on beside it, as WAL lets readers do.
  std::mutex _lock;
  std::unique_ptr<SqlDatabase> _db;
  std::mutex _readLock;
  std::unique_ptr<SqlDatabase> _reader;
};

} // namespace ZarvoPlatform
