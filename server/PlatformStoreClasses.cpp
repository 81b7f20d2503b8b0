// The school's side of the store: teachers, their classes, and the
// attempts the game reports.
#include "server/PlatformStore.h"

#include "server/Secrets.h"

namespace ZarvoPlatform {

namespace {

// Checked against when the login id is unknown, so a wrong id takes as
// long as a wrong password.
const std::string& TeacherDecoyHash() {
  // Hashed on the first call and kept, so later sign-ins with an unknown id pay for the check
  // alone, as those with a known id do.
  static const std::string hash = HashPassword("zarvo teacher decoy");
  return hash;
}

// A window needs both ends: if either column is empty the row counts as having none. The queries
// turn NULL into '' with coalesce, so an unset window arrives here as two empty strings.
std::optional<ShutdownWindow> WindowOf(const SqlStatement& row, int start, int end) {
  std::string from = row.Text(start), to = row.Text(end);
  if (from.empty() || to.empty()) return std::nullopt;
  return ShutdownWindow{from, to};
}

// A class as every query of classes selects it.
constexpr const char* kClassColumns = "class_no, name, coalesce(window_start, ''), coalesce(window_end, '')";

// Reads by position, so it must change together with kClassColumns: the window's start and end are
// columns 2 and 3 there.
ClassRecord ReadClass(const SqlStatement& row) { return ClassRecord{row.Int(0), row.Text(1), WindowOf(row, 2, 3)}; }

// An attempt as every query of attempts selects it, from column `first` on.
constexpr const char* kAttemptColumns = "stage, level, cleared, reason, game_seconds, block_count, reported_at";

// `first` is where the stage column sits. Attempts passes 0; ClassAttempts passes 1 because the
// user number comes first, which puts the stage in column 1 and reported_at in column 7.
Attempt ReadAttempt(const SqlStatement& row, int first) {
  return Attempt{static_cast<int>(row.Int(first)), static_cast<int>(row.Int(first + 1)), row.Int(first + 2) != 0,
                 row.Text(first + 3),                row.Int(first + 4),                   row.Int(first + 5),
                 row.Int(first + 6)};
}

// Tells whether the latest write touched exactly one row. Call it right after that write and under
// `_lock`, or another statement's count may be read instead.
bool Changed(SqlDatabase& db) { return db.Changes() == 1; }

} // namespace

bool PlatformStore::AddTeacher(const std::string& loginId, std::string_view password) {
  // The slow hash is made before the lock, so other writes are not held up by it.
  std::string hash = HashPassword(password);
  std::lock_guard hold(_lock);
  _db->Prepare("INSERT INTO teachers (login_id, password_hash) VALUES (?, ?) ON CONFLICT(login_id) DO NOTHING")
      .Bind(1, loginId)
      .Bind(2, hash)
      .Run();
  return Changed(*_db);
}

AddClassResult PlatformStore::AddClass(const std::string& name, const std::string& teacherLoginId) {
  std::lock_guard hold(_lock);
  // The inner block ends the select before the insert runs on the same connection; the number
  // found is all that is carried over.
  std::int64_t teacherNo = 0;
  {
    auto select = _db->Prepare("SELECT teacher_no FROM teachers WHERE login_id = ?");
    select.Bind(1, teacherLoginId);
    if (!select.Step()) return AddClassResult::NoSuchTeacher;
    teacherNo = select.Int(0);
  }
  _db->Prepare("INSERT INTO classes (name, teacher_no) VALUES (?, ?) ON CONFLICT(name) DO NOTHING")
      .Bind(1, name)
      .Bind(2, teacherNo)
      .Run();
  // The name is unique across all teachers, so NameTaken also comes back when another teacher
  // holds a class of that name. The existing class keeps its teacher.
  return Changed(*_db) ? AddClassResult::Added : AddClassResult::NameTaken;
}

std::optional<std::string> PlatformStore::ClassOf(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  // The inner join gives no row for an unknown pupil and none for a pupil without a class, so
  // callers cannot tell the two apart.
  auto select = _reader->Prepare(
      "SELECT c.name FROM pupils p JOIN classes c ON c.class_no = p.class_no WHERE p.user_no = ?");
  select.Bind(1, userNo);
  if (!select.Step()) return std::nullopt;
  return select.Text(0);
}

// Adds a row per report and replaces none, so repeated tries at one level all stay. The order in
// which rows are added is what Attempts and ClassAttempts later sort by, through id.
void PlatformStore::RecordAttempt(std::int64_t userNo, const Attempt& attempt) {
  std::lock_guard hold(_lock);
  _db->Prepare(
         "INSERT INTO attempts (user_no, stage, level, cleared, reason, game_seconds, block_count, reported_at) "
         "VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, userNo)
      .Bind(2, attempt.stage)
      .Bind(3, attempt.level)
      .Bind(4, attempt.cleared ? 1 : 0)
      .Bind(5, attempt.reason)
      .Bind(6, attempt.gameSeconds)
      .Bind(7, attempt.blockCount)
      .Bind(8, attempt.reportedAt)
      .Run();
}

std::vector<Attempt> PlatformStore::Attempts(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  auto select =
      _reader->Prepare(std::string("SELECT ") + kAttemptColumns + " FROM attempts WHERE user_no = ? ORDER BY id");
  select.Bind(1, userNo);
  std::vector<Attempt> attempts;
  while (select.Step()) attempts.push_back(ReadAttempt(select, 0));
  return attempts;
}

// Checks the password and no more; the session is made separately by OpenTeacherSession from the
// number returned here.
std::optional<std::int64_t> PlatformStore::TeacherSignIn(const std::string& loginId, std::string_view password) {
  std::optional<std::int64_t> teacherNo;
  std::string hash = TeacherDecoyHash();
  {
    std::lock_guard hold(_readLock);
    auto select = _reader->Prepare("SELECT teacher_no, password_hash FROM teachers WHERE login_id = ?");
    select.Bind(1, loginId);
    if (select.Step()) {
      teacherNo = select.Int(0);
      hash = select.Text(1);
    }
  }
  // The password check comes first on purpose: testing `teacherNo` before it would skip the slow
  // work for unknown ids. A password that happened to match the decoy is still turned away by the
  // second test.
  if (!VerifyPassword(hash, password) || !teacherNo) return std::nullopt;
  return teacherNo;
}

std::pair<std::string, std::string> PlatformStore::OpenTeacherSession(std::int64_t teacherNo, std::int64_t now,
                                                                      std::int64_t expiresAt) {
  std::string cookie = NewSignInKey();
  std::string csrf = NewSignInKey();
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  _db->Prepare("DELETE FROM teacher_sessions WHERE expires_at <= ?").Bind(1, now).Run();
  // The cookie is stored as a digest, since the browser brings the plain value back. The CSRF
  // token is stored as it is, because FindTeacherSession has to hand it out again.
  _db->Prepare("INSERT INTO teacher_sessions (session_digest, teacher_no, csrf_token, expires_at) VALUES (?, ?, ?, ?)")
      .BindBlob(1, SignInKeyDigest(cookie))
      .Bind(2, teacherNo)
      .Bind(3, csrf)
      .Bind(4, expiresAt)
      .Run();
  transaction.Commit();
  return {cookie, csrf};
}

std::optional<TeacherSession> PlatformStore::FindTeacherSession(std::string_view cookie, std::int64_t now) {
  std::vector<unsigned char> digest = SignInKeyDigest(cookie);
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare(
      "SELECT s.teacher_no, t.login_id, s.csrf_token, s.expires_at, s.session_digest FROM teacher_sessions s "
      "JOIN teachers t ON t.teacher_no = s.teacher_no WHERE s.session_digest = ?");
  select.BindBlob(1, digest);
  // A session with expires_at 1000 still works at 999 and is refused at 1000, the second from
  // which OpenTeacherSession would delete it.
  if (!select.Step() || !SameDigest(select.Blob(4), digest) || select.Int(3) <= now) return std::nullopt;
  return TeacherSession{select.Int(0), select.Text(1), select.Text(2)};
}

void PlatformStore::CloseTeacherSession(std::string_view cookie) {
  std::lock_guard hold(_lock);
  // An unknown or already closed cookie matches no row, so closing twice does no harm.
  _db->Prepare("DELETE FROM teacher_sessions WHERE session_digest = ?").BindBlob(1, SignInKeyDigest(cookie)).Run();
}

std::vector<ClassRecord> PlatformStore::TeacherClasses(std::int64_t teacherNo) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare(std::string("SELECT ") + kClassColumns +
                                  " FROM classes WHERE teacher_no = ? ORDER BY name");
  select.Bind(1, teacherNo);
  std::vector<ClassRecord> classes;
  while (select.Step()) classes.push_back(ReadClass(select));
  return classes;
}

std::optional<ClassRecord> PlatformStore::TeachersClass(std::int64_t teacherNo, const std::string& name) {
  std::lock_guard hold(_readLock);
  // The teacher number is part of the condition, so another teacher's class looks the same as one
  // that does not exist.
  auto select = _reader->Prepare(std::string("SELECT ") + kClassColumns +
                                  " FROM classes WHERE teacher_no = ? AND name = ?");
  select.Bind(1, teacherNo).Bind(2, name);
  if (!select.Step()) return std::nullopt;
  return ReadClass(select);
}

std::vector<ClassPupil> PlatformStore::ClassPupils(std::int64_t classNo) {
  std::lock_guard hold(_readLock);
  // The left join keeps pupils without saved progress, whose document then reads '{}'. The text is
  // passed on unparsed, so one unreadable document does not stop the list.
  auto select = _reader->Prepare(
      "SELECT p.user_no, p.login_id, p.grade, p.is_guest, p.name, coalesce(g.document, '{}') FROM pupils p "
      "LEFT JOIN progress g ON g.user_no = p.user_no WHERE p.class_no = ? ORDER BY p.login_id");
  select.Bind(1, classNo);
  std::vector<ClassPupil> pupils;
  while (select.Step()) {
    pupils.push_back(
        ClassPupil{PupilRecord{select.Int(0), select.Text(1), static_cast<int>(select.Int(2)), select.Int(3) != 0},
                   select.Text(4), select.Text(5)});
  }
  return pupils;
}

std::vector<std::pair<std::int64_t, Attempt>> PlatformStore::ClassAttempts(std::int64_t classNo) {
  std::lock_guard hold(_readLock);
  // The class's pupils' attempts; the columns are the attempts' own.
  auto select = _reader->Prepare(std::string("SELECT user_no, ") + kAttemptColumns +
                                  " FROM attempts WHERE user_no IN (SELECT user_no FROM pupils WHERE class_no = ?) "
                                  "ORDER BY id");
  select.Bind(1, classNo);
  std::vector<std::pair<std::int64_t, Attempt>> attempts;
  while (select.Step()) attempts.emplace_back(select.Int(0), ReadAttempt(select, 1));
  return attempts;
}

std::optional<PupilRecord> PlatformStore::TeachersPupil(std::int64_t teacherNo, const std::string& loginId) {
  std::lock_guard hold(_readLock);
  // The inner join drops pupils without a class, and the teacher condition drops those in other
  // teachers' classes; both come back as empty.
  auto select = _reader->Prepare(
      "SELECT p.user_no, p.login_id, p.grade, p.is_guest FROM pupils p JOIN classes c ON c.class_no = p.class_no "
      "WHERE c.teacher_no = ? AND p.login_id = ?");
  select.Bind(1, teacherNo).Bind(2, loginId);
  if (!select.Step()) return std::nullopt;
  return PupilRecord{select.Int(0), select.Text(1), static_cast<int>(select.Int(2)), select.Int(3) != 0};
}

// Goes through the whole list even after a conflict, so the caller learns of all taken logins at
// once. A login listed twice conflicts with its own first row: for "a", "b", "a" the result is
// "a", and neither pupil is added.
std::vector<std::string> PlatformStore::AddPupils(std::int64_t classNo, const std::vector<NewPupil>& pupils) {
  std::lock_guard hold(_lock);
  SqlTransaction transaction(*_db);
  std::vector<std::string> taken;
  for (const NewPupil& pupil : pupils) {
    _db->Prepare(
           "INSERT INTO pupils (login_id, grade, password_hash, class_no, name) VALUES (?, ?, ?, ?, ?) "
           "ON CONFLICT(login_id) DO NOTHING")
        .Bind(1, pupil.loginId)
        .Bind(2, pupil.grade)
        .Bind(3, pupil.passwordHash)
        .Bind(4, classNo)
        .Bind(5, pupil.name)
        .Run();
    if (!Changed(*_db)) taken.push_back(pupil.loginId);
  }
  // Nothing half-done: one taken login keeps the whole list out.
  if (taken.empty()) transaction.Commit();
  return taken;
}

void PlatformStore::SetClassWindow(std::int64_t classNo, const std::optional<ShutdownWindow>& window) {
  std::lock_guard hold(_lock);
  auto update = _db->Prepare("UPDATE classes SET window_start = ?, window_end = ? WHERE class_no = ?");
  // With no window, parameters 1 and 2 stay unbound and count on being stored as NULL. WindowOf
  // then finds no window, and PupilWindow falls back to the school's.
  if (window) update.Bind(1, window->startTime).Bind(2, window->endTime);
  update.Bind(3, classNo).Run();
}

std::optional<ShutdownWindow> PlatformStore::PupilWindow(std::int64_t userNo) {
  {
    std::lock_guard hold(_readLock);
    auto select = _reader->Prepare(
        "SELECT coalesce(c.window_start, ''), coalesce(c.window_end, '') FROM pupils p "
        "JOIN classes c ON c.class_no = p.class_no WHERE p.user_no = ?");
    select.Bind(1, userNo);
    if (select.Step()) {
      // A class without a full window of its own falls through to the school's, as does a pupil
      // without a class.
      if (std::optional<ShutdownWindow> own = WindowOf(select, 0, 1)) return own;
    }
  }
  // Called after the block above has released `_readLock`, because Shutdown locks it again.
  return Shutdown();
}

} // namespace ZarvoPlatform
