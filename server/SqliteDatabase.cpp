#include "server/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace ZarvoPlatform {

namespace {

// Call it straight after the failing call: sqlite3_errmsg describes the connection's latest error.
[[noreturn]] void Fail(sqlite3* db, std::string_view what) {
  throw SqliteError(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The database holds password hashes and every pupil's records: only the
// server's own user may read it. Folders made for it are 0700 and a new
// file 0600, whatever the umask; SQLite gives the -wal and -shm files the
// database's mode. Folders and files that exist are left as the school set them.
void PrepareFile(const std::string& path) {
  if (path.empty() || path == ":memory:") return;
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path folder = std::filesystem::path(path).parent_path();
       !folder.empty() && !std::filesystem::exists(folder); folder = folder.parent_path())
    missing.push_back(folder);
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (::mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST)
      throw SqliteError("cannot create the folder " + folder->string() + ": " + std::strerror(errno));
    ::chmod(folder->c_str(), 0700);
  }
  int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (file >= 0) {
    ::fchmod(file, 0600);
    ::close(file);
  }
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : _db(db) {
  // The size is passed because a string_view need not end in a NUL. Only the first statement in
  // the text is compiled. On failure _stmt stays null, so the throw leaves nothing to finalize.
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &_stmt, nullptr) != SQLITE_OK)
    Fail(db, "SQLite prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_stmt); }

void SqliteStatement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(_stmt, index, value) != SQLITE_OK) Fail(_db, "SQLite bind");
}

void SqliteStatement::Bind(int index, double value) {
  if (sqlite3_bind_double(_stmt, index, value) != SQLITE_OK) Fail(_db, "SQLite bind");
}

void SqliteStatement::Bind(int index, std::string_view text) {
  if (sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail(_db, "SQLite bind");
}

void SqliteStatement::BindBlob(int index, const std::vector<unsigned char>& bytes) {
  if (sqlite3_bind_blob(_stmt, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail(_db, "SQLite bind");
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(_stmt);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // A lock still held after the busy timeout arrives here too, as an error and not as the end of
  // the rows.
  Fail(_db, "SQLite step");
}

std::int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(_stmt, column); }

double SqliteStatement::Real(int column) const { return sqlite3_column_double(_stmt, column); }

// An SQL NULL reads as empty text; IsNull tells the two apart and should be asked first, since
// reading may convert the column.
std::string SqliteStatement::Text(int column) const {
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, column));
  // The byte count is taken after sqlite3_column_text, which may convert the value and change its
  // length. Using it also keeps any NUL inside the text.
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, column))) : std::string();
}

std::vector<unsigned char> SqliteStatement::Blob(int column) const {
  auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(_stmt, column));
  return bytes ? std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(_stmt, column))
               : std::vector<unsigned char>();
}

bool SqliteStatement::IsNull(int column) const { return sqlite3_column_type(_stmt, column) == SQLITE_NULL; }

SqliteDatabase::SqliteDatabase(const std::string& path) : _path(path) {
  PrepareFile(path);
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    std::string message = std::string("cannot open database ") + path + ": " + sqlite3_errmsg(_db);
    sqlite3_close(_db);
    throw SqliteError(message);
  }
  // Another process (an add-pupil run beside the server) may hold the write
  // lock for a moment; wait for it rather than fail the pupil's request.
  sqlite3_busy_timeout(_db, 5000);
  // WAL keeps readers and the writer apart; NORMAL still writes every commit
  // to the log before answering, so a killed server loses nothing it
  // confirmed. Only a power cut can take the last moments: FULL would wait
  // for the disk on every commit, which a shared school machine cannot do a
  // few thousand times a second.
  Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(_db); }

void SqliteDatabase::Execute(std::string_view sql) {
  // sqlite3_exec needs NUL-terminated text, which a string_view does not promise.
  std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(_db, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string what = message ? message : "unknown error";
    sqlite3_free(message);
    throw SqliteError("SQLite: " + what);
  }
}

SqlStatement SqliteDatabase::Prepare(std::string_view sql) {
  return SqlStatement(std::make_unique<SqliteStatement>(_db, sql));
}

std::int64_t SqliteDatabase::Changes() { return sqlite3_changes64(_db); }

std::string SqliteDatabase::PragmaText(std::string_view pragma) {
  SqliteStatement statement(_db, pragma);
  return statement.Step() ? statement.Text(0) : std::string();
}

int SqliteDatabase::SchemaVersion() { return std::stoi(PragmaText("PRAGMA user_version")); }

void SqliteDatabase::SetSchemaVersion(int version) {
  // A pragma takes no bound value; the number is ours, not outside input.
  Execute("PRAGMA user_version = " + std::to_string(version));
}

} // namespace ZarvoPlatform
