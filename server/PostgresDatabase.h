#pragma once
// One connection to a PostgreSQL server through libpq. Statements are
// written as for SQLite (`?` parameters) and sent with their values apart
// from the text. A lost connection is opened again before the next
// statement; while the server cannot be reached, every statement throws
// DatabaseUnavailable.
#include "server/SqlDatabase.h"

#include <string>

struct pg_conn;

namespace ZarvoPlatform {

class PostgresDatabase : public SqlDatabase {
public:
  // Connects at once: an unreachable server or a refused password throws.
  explicit PostgresDatabase(const std::string& connection);
  ~PostgresDatabase() override;
  PostgresDatabase(const PostgresDatabase&) = delete;
  PostgresDatabase& operator=(const PostgresDatabase&) = delete;

  void Execute(std::string_view sql) override;
  SqlStatement Prepare(std::string_view sql) override;
  std::int64_t Changes() override { return _changes; }
  void Begin() override { Execute("BEGIN ISOLATION LEVEL READ COMMITTED"); }
  std::string_view HoldRows() const override { return " FOR UPDATE"; }
  void HoldSchema() override;
  int SchemaVersion() override;
  void SetSchemaVersion(int version) override;
  std::string SchemaText(std::string_view sqliteText) const override;
  std::string IntegrityCheck() override;
  std::string Name() const override { return _name; }

  // The connection, opened again when it was lost.
  pg_conn* Connection();
  void SetChanges(std::int64_t changes) { _changes = changes; }
  // Throws for a failed statement: DatabaseUnavailable when the
  // connection went with it.
  [[noreturn]] void Fail(std::string_view what);

private:
  std::string _connection;
  std::string _name;
  pg_conn* _conn = nullptr;
  std::int64_t _changes = 0;
};

// The connection string with any password left out, for messages.
std::string WithoutPassword(const std::string& connection);

} // namespace ZarvoPlatform
