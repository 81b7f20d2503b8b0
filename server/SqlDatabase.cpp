#include "server/SqlDatabase.h"

#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

namespace ZarvoPlatform {

bool IsPostgresLocation(std::string_view location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

std::unique_ptr<SqlDatabase> OpenDatabase(const std::string& location) {
  if (IsPostgresLocation(location)) return std::make_unique<PostgresDatabase>(location);
  return std::make_unique<SqliteDatabase>(location);
}

SqlTransaction::SqlTransaction(SqlDatabase& db) : _db(db) { _db.Begin(); }

SqlTransaction::~SqlTransaction() {
  if (_done) return;
  try {
    _db.Execute("ROLLBACK");
  } catch (const SqlError&) {
    // The transaction is already gone (an engine rolls back on some errors
    // itself, and a lost connection takes it along).
  }
}

void SqlTransaction::Commit() {
  _db.Execute("COMMIT");
  _done = true;
}

} // namespace ZarvoPlatform
