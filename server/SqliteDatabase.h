#pragma once
// A thin owner of one SQLite connection and its prepared statements. Every
// value reaches SQL through a bound parameter; the only text ever executed
// as SQL is written in this folder. Errors throw SqlError, which the
// platform's request handlers turn into an error answer.
#include "server/SqlDatabase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ZarvoPlatform {

using SqliteError = SqlError;

class SqliteStatement : public SqlStatement::Body {
public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement() override;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void Bind(int index, std::int64_t value) override;
  void Bind(int index, double value) override;
  void Bind(int index, std::string_view text) override;
  void BindBlob(int index, const std::vector<unsigned char>& bytes) override;
  bool Step() override;
  std::int64_t Int(int column) const override;
  double Real(int column) const override;
  std::string Text(int column) const override;
  std::vector<unsigned char> Blob(int column) const override;
  bool IsNull(int column) const override;

private:
  sqlite3* _db;
  sqlite3_stmt* _stmt = nullptr;
};

class SqliteDatabase : public SqlDatabase {
public:
  // Opens (creating when missing) the database file in WAL mode.
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase() override;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void Execute(std::string_view sql) override;
  SqlStatement Prepare(std::string_view sql) override;
  std::int64_t Changes() override;
  void Begin() override { Execute("BEGIN IMMEDIATE"); }
  std::string_view HoldRows() const override { return ""; }
  void HoldSchema() override {}
  int SchemaVersion() override;
  void SetSchemaVersion(int version) override;
  std::string SchemaText(std::string_view sqliteText) const override { return std::string(sqliteText); }
  std::string IntegrityCheck() override { return PragmaText("PRAGMA integrity_check"); }
  std::string Name() const override { return _path; }

  // The text answer of a one-row pragma such as "PRAGMA integrity_check".
  std::string PragmaText(std::string_view pragma);

private:
  std::string _path;
  sqlite3* _db = nullptr;
};

} // namespace ZarvoPlatform
