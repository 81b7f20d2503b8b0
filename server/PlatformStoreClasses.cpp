// The school's side of the store: teachers, their classes, and the
// attempts the game reports.
#include "server/PlatformStore.h"

#include "server/Secrets.h"

namespace ZarvoPlatform {

namespace {

bool Changed(SqliteDatabase& db) {
  auto changed = db.Prepare("SELECT changes()");
  return changed.Step() && changed.Int(0) == 1;
}

} // namespace

bool PlatformStore::AddTeacher(const std::string& loginId, std::string_view password) {
  std::string hash = HashPassword(password);
  std::lock_guard hold(_lock);
  _db.Prepare("INSERT INTO teachers (login_id, password_hash) VALUES (?, ?) ON CONFLICT(login_id) DO NOTHING")
      .Bind(1, loginId)
      .Bind(2, hash)
      .Run();
  return Changed(_db);
}

AddClassResult PlatformStore::AddClass(const std::string& name, const std::string& teacherLoginId) {
  std::lock_guard hold(_lock);
  std::int64_t teacherNo = 0;
  {
    auto select = _db.Prepare("SELECT teacher_no FROM teachers WHERE login_id = ?");
    select.Bind(1, teacherLoginId);
    if (!select.Step()) return AddClassResult::NoSuchTeacher;
    teacherNo = select.Int(0);
  }
  _db.Prepare("INSERT INTO classes (name, teacher_no) VALUES (?, ?) ON CONFLICT(name) DO NOTHING")
      .Bind(1, name)
      .Bind(2, teacherNo)
      .Run();
  return Changed(_db) ? AddClassResult::Added : AddClassResult::NameTaken;
}

std::optional<std::string> PlatformStore::ClassOf(std::int64_t userNo) {
  std::lock_guard hold(_readLock);
  auto select = _reader->Prepare(
      "SELECT c.name FROM pupils p JOIN classes c ON c.class_no = p.class_no WHERE p.user_no = ?");
  select.Bind(1, userNo);
  if (!select.Step()) return std::nullopt;
  return select.Text(0);
}

void PlatformStore::RecordAttempt(std::int64_t userNo, const Attempt& attempt) {
  std::lock_guard hold(_lock);
  _db.Prepare(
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
  auto select = _reader->Prepare(
      "SELECT stage, level, cleared, reason, game_seconds, block_count, reported_at FROM attempts "
      "WHERE user_no = ? ORDER BY id");
  select.Bind(1, userNo);
  std::vector<Attempt> attempts;
  while (select.Step()) {
    attempts.push_back(Attempt{static_cast<int>(select.Int(0)), static_cast<int>(select.Int(1)), select.Int(2) != 0,
                               select.Text(3), select.Int(4), select.Int(5), select.Int(6)});
  }
  return attempts;
}

} // namespace ZarvoPlatform
