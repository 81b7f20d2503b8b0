#pragma once
// A thin owner of one SQLite connection and its prepared statements. Every
// value reaches SQL through a bound parameter; the only text ever executed
// as SQL is written in this folder. Errors throw SqliteError, which the
// platform's request handlers turn into an error answer.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ZarvoPlatform {

class SqliteError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class SqliteStatement {
public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1, as SQLite numbers them.
  SqliteStatement& Bind(int index, std::int64_t value);
  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, const std::vector<unsigned char>& bytes);

  // Steps once; true while a row is available.
  bool Step();
  // Runs a statement that returns no rows.
  void Run();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  std::vector<unsigned char> Blob(int column) const;
  bool IsNull(int column) const;

private:
  sqlite3* _db;
  sqlite3_stmt* _stmt = nullptr;
};

class SqliteDatabase {
public:
  // Opens (creating when missing) the database file in WAL mode.
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs fixed SQL text of this program (schema, pragmas, transactions).
  void Execute(std::string_view sql);
  SqliteStatement Prepare(std::string_view sql);
  // The text answer of a one-row pragma such as "PRAGMA integrity_check".
  std::string PragmaText(std::string_view pragma);

private:
  sqlite3* _db = nullptr;
};

// Begins a transaction on construction; rolls it back unless Commit ran.
class SqliteTransaction {
public:
  explicit SqliteTransaction(SqliteDatabase& db);
  ~SqliteTransaction();
  SqliteTransaction(const SqliteTransaction&) = delete;
  SqliteTransaction& operator=(const SqliteTransaction&) = delete;
  void Commit();

private:
  SqliteDatabase& _db;
  bool _done = false;
};

} // namespace ZarvoPlatform
