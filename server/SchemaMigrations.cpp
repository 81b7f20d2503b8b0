#include "server/SchemaMigrations.h"

#include <string>
#include <string_view>

namespace ZarvoPlatform {

namespace {

// Version 0 is the first release's schema, made whole again on every
// open: its tables were created "if not exists" before versions were kept.
constexpr std::string_view kFirstRelease = R"sql(
CREATE TABLE IF NOT EXISTS pupils (
  user_no INTEGER PRIMARY KEY,
  login_id TEXT NOT NULL UNIQUE,
  grade INTEGER NOT NULL,
  password_hash TEXT NOT NULL,
  is_guest INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS sign_in_keys (
  key_digest BLOB PRIMARY KEY,
  user_no INTEGER NOT NULL REFERENCES pupils(user_no),
  issued_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL
) WITHOUT ROWID;
-- Expired keys are cleared at each sign-in; with a million live keys a
-- scan of them all would hold every request behind the store's lock.
CREATE INDEX IF NOT EXISTS sign_in_keys_by_expiry ON sign_in_keys(expires_at);
CREATE INDEX IF NOT EXISTS sign_in_keys_by_pupil ON sign_in_keys(user_no);
-- One-time codes a launcher puts in a zarvo:// link in place of a key: a
-- code is good for one exchange, within a minute, and kept as a digest.
CREATE TABLE IF NOT EXISTS link_codes (
  code_digest BLOB PRIMARY KEY,
  user_no INTEGER NOT NULL REFERENCES pupils(user_no),
  expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS progress (
  user_no INTEGER PRIMARY KEY REFERENCES pupils(user_no),
  document TEXT NOT NULL,
  updated_at INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS level_clears (
  id INTEGER PRIMARY KEY,
  user_no INTEGER NOT NULL REFERENCES pupils(user_no),
  grade INTEGER NOT NULL,
  stage INTEGER NOT NULL,
  level INTEGER NOT NULL,
  cleared_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS level_clears_by_pupil ON level_clears(user_no, id);
CREATE TABLE IF NOT EXISTS play_reports (
  id INTEGER PRIMARY KEY,
  user_no INTEGER NOT NULL REFERENCES pupils(user_no),
  reported_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS play_reports_by_pupil ON play_reports(user_no);
CREATE TABLE IF NOT EXISTS settings (
  name TEXT PRIMARY KEY,
  value TEXT NOT NULL
);
)sql";

// Each step takes the file from the version before it to its own.
constexpr std::string_view kSteps[] = {
    // 1: teachers, their classes, a pupil's class and name, and every
    // finished attempt the game reports.
    R"sql(
CREATE TABLE teachers (
  teacher_no INTEGER PRIMARY KEY,
  login_id TEXT NOT NULL UNIQUE,
  password_hash TEXT NOT NULL
);
CREATE TABLE classes (
  class_no INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  teacher_no INTEGER NOT NULL REFERENCES teachers(teacher_no),
  -- The class's own shutdown window ("HH:mm"); none: the school's.
  window_start TEXT,
  window_end TEXT
);
-- A teacher's sign-in to the dashboard, kept as the cookie's digest.
CREATE TABLE teacher_sessions (
  session_digest BLOB PRIMARY KEY,
  teacher_no INTEGER NOT NULL REFERENCES teachers(teacher_no),
  csrf_token TEXT NOT NULL,
  expires_at INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX teacher_sessions_by_expiry ON teacher_sessions(expires_at);
CREATE INDEX classes_by_teacher ON classes(teacher_no);
ALTER TABLE pupils ADD COLUMN class_no INTEGER REFERENCES classes(class_no);
ALTER TABLE pupils ADD COLUMN name TEXT NOT NULL DEFAULT '';
CREATE INDEX pupils_by_class ON pupils(class_no);
CREATE TABLE attempts (
  id INTEGER PRIMARY KEY,
  user_no INTEGER NOT NULL REFERENCES pupils(user_no),
  stage INTEGER NOT NULL,
  level INTEGER NOT NULL,
  cleared INTEGER NOT NULL,
  reason TEXT NOT NULL,
  game_seconds INTEGER NOT NULL,
  block_count INTEGER NOT NULL,
  reported_at INTEGER NOT NULL
);
CREATE INDEX attempts_by_pupil ON attempts(user_no, id);
)sql",
    // 2: sign-in strikes and write allowances, kept here rather than in a
    // server's memory so that every server over one database counts alike.
    R"sql(
CREATE TABLE rate_counters (
  book TEXT NOT NULL,
  name TEXT NOT NULL,
  amount REAL NOT NULL,
  touched_at INTEGER NOT NULL,
  PRIMARY KEY (book, name)
);
CREATE INDEX rate_counters_by_touch ON rate_counters(book, touched_at);
)sql",
};

} // namespace

int CurrentSchemaVersion() { return static_cast<int>(std::size(kSteps)); }

int SchemaVersion(SqlDatabase& db) { return db.SchemaVersion(); }

void MigrateSchema(SqlDatabase& db) {
  for (;;) {
    // The version is read again inside each transaction: another process
    // opening the same file may have taken the step meanwhile.
    SqlTransaction transaction(db);
    db.HoldSchema();
    const int version = SchemaVersion(db);
    if (version > CurrentSchemaVersion())
      throw SqlError("the database has schema version " + std::to_string(version) +
                        ", newer than this zarvo-platform knows (" + std::to_string(CurrentSchemaVersion()) + ")");
    if (version == 0) db.Execute(db.SchemaText(kFirstRelease));
    if (version == CurrentSchemaVersion()) {
      transaction.Commit();
      return;
    }
    db.Execute(db.SchemaText(kSteps[version]));
    db.SetSchemaVersion(version + 1);
    transaction.Commit();
  }
}

} // namespace ZarvoPlatform
