#include "server/SchoolMigration.h"

#include "server/SchemaMigrations.h"
#include "server/SqlDatabase.h"
#include "server/StarDocument.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

namespace ZarvoPlatform {

namespace {

// A row as text, the school's own key first: a teacher's or pupil's login
// id, a class's name. Numbers the database hands out are left out, as the
// two sides number their rows apart.
using Row = std::vector<std::string>;

struct Table {
  const char* name;
  const char* select;
  int columns;
};

// The same text reads both sides; the guest is each server's own.
constexpr Table kTeachers{"teachers", "SELECT login_id, password_hash FROM teachers", 2};
constexpr Table kClasses{"classes",
                         "SELECT c.name, t.login_id, coalesce(c.window_start, ''), coalesce(c.window_end, '') "
                         "FROM classes c JOIN teachers t ON t.teacher_no = c.teacher_no",
                         4};
constexpr Table kPupils{"pupils",
                        "SELECT p.login_id, p.grade, p.password_hash, p.name, coalesce(c.name, '') FROM pupils p "
                        "LEFT JOIN classes c ON c.class_no = p.class_no WHERE p.is_guest = 0",
                        5};
constexpr Table kStars{"stars",
                       "SELECT p.login_id, g.document FROM progress g JOIN pupils p ON p.user_no = g.user_no "
                       "WHERE p.is_guest = 0",
                       2};
constexpr Table kAttempts{"attempts",
                          "SELECT p.login_id, a.stage, a.level, a.cleared, a.reason, a.game_seconds, a.block_count, "
                          "a.reported_at FROM attempts a JOIN pupils p ON p.user_no = a.user_no WHERE p.is_guest = 0 "
                          "ORDER BY a.id",
                          8};
constexpr Table kLevelClears{"level clears",
                             "SELECT p.login_id, l.grade, l.stage, l.level, l.cleared_at FROM level_clears l "
                             "JOIN pupils p ON p.user_no = l.user_no WHERE p.is_guest = 0 ORDER BY l.id",
                             5};
constexpr Table kPlayReports{"play-time reports",
                             "SELECT p.login_id, r.reported_at FROM play_reports r JOIN pupils p ON p.user_no = "
                             "r.user_no WHERE p.is_guest = 0 ORDER BY r.id",
                             2};
constexpr const Table* kTables[] = {&kTeachers, &kClasses, &kPupils, &kStars, &kAttempts, &kLevelClears, &kPlayReports};

std::vector<Row> ReadRows(SqlDatabase& db, const Table& table) {
  auto select = db.Prepare(table.select);
  std::vector<Row> rows;
  while (select.Step()) {
    Row row;
    for (int column = 0; column < table.columns; ++column) row.push_back(select.Text(column));
    // A document compares by what it says, not how its text was spaced.
    if (&table == &kStars) {
      std::optional<nlohmann::json> document = ParseStoredStarDocument(row[1]);
      if (document) row[1] = document->dump();
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Row> OfSchool(const std::vector<Row>& rows, const std::set<std::string>& keys) {
  std::vector<Row> school;
  for (const Row& row : rows)
    if (keys.contains(row[0])) school.push_back(row);
  return school;
}

std::set<std::string> Keys(const std::vector<Row>& rows) {
  std::set<std::string> keys;
  for (const Row& row : rows) keys.insert(row[0]);
  return keys;
}

// BLAKE2b over the sorted rows, fields and rows kept apart by separators
// no text of the school holds.
std::string Checksum(std::vector<Row> rows) {
  std::sort(rows.begin(), rows.end());
  crypto_generichash_state state;
  unsigned char digest[16];
  crypto_generichash_init(&state, nullptr, 0, sizeof digest);
  for (const Row& row : rows) {
    for (const std::string& field : row) {
      crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(field.data()), field.size());
      crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>("\x1f"), 1);
    }
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>("\x1e"), 1);
  }
  crypto_generichash_final(&state, digest, sizeof digest);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::int64_t Number(const std::string& text) { return std::stoll(text); }

// What one school's file holds, and the destination's rows as they were.
struct Sides {
  std::map<std::string, std::vector<Row>> source;
  std::map<std::string, std::vector<Row>> destination;
};

// Another school's teachers, classes or pupils in the destination, and the
// keys both schools use for different records.
void CheckTheWay(const Sides& sides, bool merge) {
  std::size_t others = 0;
  std::vector<std::string> clashes;
  for (const Table* table : {&kTeachers, &kClasses, &kPupils}) {
    std::map<std::string, Row> ours;
    for (const Row& row : sides.source.at(table->name)) ours[row[0]] = row;
    for (const Row& row : sides.destination.at(table->name)) {
      auto found = ours.find(row[0]);
      if (found == ours.end()) {
        ++others;
      } else if (found->second != row) {
        clashes.push_back(std::string(table->name) + " " + row[0]);
      }
    }
  }
  if (!clashes.empty()) {
    std::string list;
    for (const std::string& clash : clashes) list += (list.empty() ? "" : ", ") + clash;
    throw MigrationRefused("the destination has other records under the same names (" + list +
                           "): rename them in one of the two schools first");
  }
  if (others > 0 && !merge)
    throw MigrationRefused("the destination already holds another school's records (" + std::to_string(others) +
                           " teachers, classes and pupils); add --merge to add this school beside them");
}

std::size_t CopyNewRows(SqlDatabase& to, const Sides& sides) {
  std::size_t added = 0;
  auto missing = [&](const Table& table) {
    std::set<std::string> present = Keys(sides.destination.at(table.name));
    std::vector<Row> rows;
    for (const Row& row : sides.source.at(table.name))
      if (!present.contains(row[0])) rows.push_back(row);
    return rows;
  };
  for (const Row& row : missing(kTeachers)) {
    to.Prepare("INSERT INTO teachers (login_id, password_hash) VALUES (?, ?)").Bind(1, row[0]).Bind(2, row[1]).Run();
    ++added;
  }
  for (const Row& row : missing(kClasses)) {
    to.Prepare("INSERT INTO classes (name, teacher_no, window_start, window_end) "
               "SELECT ?, teacher_no, nullif(?, ''), nullif(?, '') FROM teachers WHERE login_id = ?")
        .Bind(1, row[0])
        .Bind(2, row[2])
        .Bind(3, row[3])
        .Bind(4, row[1])
        .Run();
    ++added;
  }
  for (const Row& row : missing(kPupils)) {
    to.Prepare("INSERT INTO pupils (login_id, grade, password_hash, name, class_no) "
               "VALUES (?, ?, ?, ?, (SELECT class_no FROM classes WHERE name = ?))")
        .Bind(1, row[0])
        .Bind(2, Number(row[1]))
        .Bind(3, row[2])
        .Bind(4, row[3])
        .Bind(5, row[4])
        .Run();
    ++added;
  }

  // Stars merge by the higher count, as a save does: a second run finds
  // nothing to raise.
  std::map<std::string, std::string> stored;
  for (const Row& row : sides.destination.at(kStars.name)) stored[row[0]] = row[1];
  const std::int64_t now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  for (const Row& row : sides.source.at(kStars.name)) {
    std::optional<nlohmann::json> upload = ParseStoredStarDocument(row[1]);
    if (!upload) throw SqlError("the stars of " + row[0] + " in the file cannot be read");
    auto found = stored.find(row[0]);
    nlohmann::json before = nlohmann::json::object();
    if (found != stored.end()) {
      std::optional<nlohmann::json> there = ParseStoredStarDocument(found->second);
      if (!there) throw SqlError("the stars of " + row[0] + " in the destination cannot be read");
      before = *there;
    }
    nlohmann::json merged = MergeStarDocuments(before, *upload);
    if (found != stored.end() && merged == before) continue;
    to.Prepare("INSERT INTO progress (user_no, document, updated_at) SELECT user_no, ?, ? FROM pupils "
               "WHERE login_id = ? ON CONFLICT(user_no) DO UPDATE SET document = excluded.document, "
               "updated_at = excluded.updated_at")
        .Bind(1, merged.dump())
        .Bind(2, now)
        .Bind(3, row[0])
        .Run();
    ++added;
  }

  // Records without a key of their own: each row of the file is added
  // unless the destination already has one just like it.
  auto copyRecords = [&](const Table& table, const char* insert) {
    std::multiset<Row> there(sides.destination.at(table.name).begin(), sides.destination.at(table.name).end());
    for (const Row& row : sides.source.at(table.name)) {
      if (auto found = there.find(row); found != there.end()) {
        there.erase(found);
        continue;
      }
      SqlStatement statement = to.Prepare(insert);
      for (int column = 1; column < table.columns; ++column) {
        if (&table == &kAttempts && column == 4) {
          statement.Bind(column, row[4]); // the reason is text
        } else {
          statement.Bind(column, Number(row[static_cast<std::size_t>(column)]));
        }
      }
      statement.Bind(table.columns, row[0]).Run();
      ++added;
    }
  };
  copyRecords(kAttempts, "INSERT INTO attempts (user_no, stage, level, cleared, reason, game_seconds, block_count, "
                         "reported_at) SELECT user_no, ?, ?, ?, ?, ?, ?, ? FROM pupils WHERE login_id = ?");
  copyRecords(kLevelClears, "INSERT INTO level_clears (user_no, grade, stage, level, cleared_at) "
                            "SELECT user_no, ?, ?, ?, ? FROM pupils WHERE login_id = ?");
  copyRecords(kPlayReports,
              "INSERT INTO play_reports (user_no, reported_at) SELECT user_no, ? FROM pupils WHERE login_id = ?");
  return added;
}

// Each table's rows of this school: teachers and classes by their own
// key, everything else by the pupil's login id.
std::map<std::string, std::vector<Row>> ReadSchool(SqlDatabase& db,
                                                   const std::map<std::string, std::vector<Row>>* school) {
  std::map<std::string, std::vector<Row>> rows;
  for (const Table* each : kTables) {
    const Table& table = *each;
    std::vector<Row> all = ReadRows(db, table);
    if (school) {
      const char* keyTable = &table == &kTeachers ? kTeachers.name : &table == &kClasses ? kClasses.name : kPupils.name;
      all = OfSchool(all, Keys(school->at(keyTable)));
    }
    rows[table.name] = std::move(all);
  }
  return rows;
}

} // namespace

bool MigrationResult::Same() const {
  return std::all_of(tables.begin(), tables.end(), [](const TableComparison& table) { return table.Same(); });
}

MigrationResult MigrateSchool(const std::string& from, const std::string& to, bool merge) {
  if (IsPostgresLocation(from) || !std::filesystem::is_regular_file(from))
    throw MigrationRefused("--from must name a school's SQLite file; there is none at " + from);
  if (sodium_init() < 0) throw SqlError("libsodium cannot start");
  std::unique_ptr<SqlDatabase> source = OpenDatabase(from);
  MigrateSchema(*source);
  std::unique_ptr<SqlDatabase> destination = OpenDatabase(to);
  MigrateSchema(*destination);

  Sides sides;
  sides.source = ReadSchool(*source, nullptr);
  MigrationResult result;
  {
    SqlTransaction transaction(*destination);
    sides.destination = ReadSchool(*destination, nullptr);
    CheckTheWay(sides, merge);
    // Only this school's rows count from here on.
    sides.destination = ReadSchool(*destination, &sides.source);
    result.added = CopyNewRows(*destination, sides);
    transaction.Commit();
  }
  std::map<std::string, std::vector<Row>> copied = ReadSchool(*destination, &sides.source);
  for (const Table* table : kTables) {
    const std::vector<Row>& ours = sides.source.at(table->name);
    const std::vector<Row>& theirs = copied.at(table->name);
    result.tables.push_back({table->name, ours.size(), theirs.size(), Checksum(ours), Checksum(theirs)});
  }
  return result;
}

} // namespace ZarvoPlatform
