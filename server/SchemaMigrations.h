#pragma once
// The database's schema, version by version, the same steps for SQLite and
// PostgreSQL. The database's version (SQLite's `PRAGMA user_version`, a
// one-row table in PostgreSQL) says which steps it has had; opening it runs
// each later step in a transaction of its own, so a database is always
// wholly one version and a server killed midway leaves the last whole one.
// Steps only add: nothing a school stored is dropped or rewritten.
#include "server/SqlDatabase.h"

namespace ZarvoPlatform {

// The version this server writes; a file already past it is refused, as
// its tables may mean what this server does not know.
int CurrentSchemaVersion();

// The file's version.
int SchemaVersion(SqlDatabase& db);

// Brings the file to CurrentSchemaVersion(); throws SqlError for a file
// newer than this server, or when a step fails (that step is rolled back).
void MigrateSchema(SqlDatabase& db);

} // namespace ZarvoPlatform
