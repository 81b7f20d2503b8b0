#pragma once
// Moves one school's records from its SQLite file into a district's
// database: teachers, classes, pupils, their stars, attempts, level clears
// and play-time reports. Everything goes in one transaction; rows already
// there are left as they are, so a second run adds nothing. Afterwards the
// school's rows are read back from both sides and compared, table by table,
// by count and by checksum.
#include <stdexcept>
#include <string>
#include <vector>

namespace ZarvoPlatform {

struct TableComparison {
  std::string table;
  std::size_t sourceRows = 0;
  std::size_t copiedRows = 0; // the destination's rows of this school
  std::string sourceChecksum;
  std::string copiedChecksum;
  bool Same() const { return sourceRows == copiedRows && sourceChecksum == copiedChecksum; }
};

struct MigrationResult {
  std::size_t added = 0; // rows written by this run
  std::vector<TableComparison> tables;
  bool Same() const;
};

// Why a migration did not start: another school's records in the way, or
// a login or class name the two schools both use.
class MigrationRefused : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// `from` must be an existing SQLite file. Into a database that holds
// another school's records only when `merge` says so; a login id or class
// name both schools use is refused even then.
MigrationResult MigrateSchool(const std::string& from, const std::string& to, bool merge);

} // namespace ZarvoPlatform
