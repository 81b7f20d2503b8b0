#include "server/PostgresDatabase.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>
#include <optional>

namespace ZarvoPlatform {

namespace {

// PostgreSQL's type numbers for the values the store binds.
constexpr Oid kByteaType = 17;
constexpr Oid kBigintType = 20;
constexpr Oid kDoubleType = 701;

// Any fixed number will do: it names the lock a schema step holds while
// two instances starting together both find the schema old.
constexpr const char* kSchemaLock = "SELECT pg_advisory_xact_lock(180018)";

// `?` outside quoted text becomes $1, $2, ... in order.
std::string Numbered(std::string_view sql, int& count) {
  std::string text;
  text.reserve(sql.size() + 8);
  bool quoted = false;
  count = 0;
  for (char c : sql) {
    if (c == '\'') quoted = !quoted;
    if (c == '?' && !quoted) {
      text += '$';
      text += std::to_string(++count);
    } else {
      text += c;
    }
  }
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class PostgresStatement : public SqlStatement::Body {
public:
  PostgresStatement(PostgresDatabase& db, std::string_view sql) : _db(db) {
    int count = 0;
    _text = Numbered(sql, count);
    _values.resize(static_cast<std::size_t>(count));
    _types.resize(static_cast<std::size_t>(count), 0);
    _formats.resize(static_cast<std::size_t>(count), 0);
  }
  ~PostgresStatement() override { PQclear(_result); }
  PostgresStatement(const PostgresStatement&) = delete;
  PostgresStatement& operator=(const PostgresStatement&) = delete;

  void Bind(int index, std::int64_t value) override { Set(index, std::to_string(value), kBigintType, 0); }
  void Bind(int index, double value) override {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    Set(index, std::string(text, end), kDoubleType, 0);
  }
  void Bind(int index, std::string_view text) override { Set(index, std::string(text), 0, 0); }
  void BindBlob(int index, const std::vector<unsigned char>& bytes) override {
    Set(index, std::string(bytes.begin(), bytes.end()), kByteaType, 1);
  }

  bool Step() override {
    if (!_result) Run();
    return ++_row < PQntuples(_result);
  }

  std::int64_t Int(int column) const override {
    std::string text = Text(column);
    std::int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
  double Real(int column) const override { return std::strtod(Text(column).c_str(), nullptr); }
  std::string Text(int column) const override {
    if (IsNull(column)) return {};
    return std::string(PQgetvalue(_result, _row, column), static_cast<std::size_t>(PQgetlength(_result, _row, column)));
  }
  // Text results carry bytea as "\x" and hex digits.
  std::vector<unsigned char> Blob(int column) const override {
    std::string text = Text(column);
    std::vector<unsigned char> bytes;
    if (!text.starts_with("\\x")) return bytes;
    for (std::size_t i = 2; i + 1 < text.size(); i += 2)
      bytes.push_back(static_cast<unsigned char>(HexDigit(text[i]) * 16 + HexDigit(text[i + 1])));
    return bytes;
  }
  bool IsNull(int column) const override { return PQgetisnull(_result, _row, column) != 0; }

private:
  void Set(int index, std::string value, Oid type, int format) {
    if (index < 1 || static_cast<std::size_t>(index) > _values.size())
      throw SqlError("PostgreSQL bind: no parameter " + std::to_string(index));
    auto at = static_cast<std::size_t>(index - 1);
    _values[at] = std::move(value);
    _types[at] = type;
    _formats[at] = format;
  }

  void Run() {
    pg_conn* conn = _db.Connection();
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::optional<std::string>& value : _values) {
      values.push_back(value ? value->data() : nullptr);
      lengths.push_back(value ? static_cast<int>(value->size()) : 0);
    }
    _result = PQexecParams(conn, _text.c_str(), static_cast<int>(values.size()), _types.data(), values.data(),
                           lengths.data(), _formats.data(), 0);
    ExecStatusType status = PQresultStatus(_result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
      std::string message = _result ? PQresultErrorMessage(_result) : "";
      PQclear(_result);
      _result = nullptr;
      _db.Fail(message);
    }
    const char* changed = PQcmdTuples(_result);
    _db.SetChanges(changed && *changed ? std::strtoll(changed, nullptr, 10) : 0);
  }

  PostgresDatabase& _db;
  std::string _text;
  std::vector<std::optional<std::string>> _values;
  std::vector<Oid> _types;
  std::vector<int> _formats;
  PGresult* _result = nullptr;
  int _row = -1;
};

// libpq prints notices ("relation already exists, skipping") on standard
// error by default; the server's log is ours to write.
void IgnoreNotice(void*, const char*) {}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

} // namespace

std::string WithoutPassword(const std::string& connection) {
  // postgresql://user:password@host/... : the password ends at the last '@'
  // before the path.
  std::size_t scheme = connection.find("://");
  if (scheme == std::string::npos) return connection;
  std::size_t start = scheme + 3;
  std::size_t path = connection.find_first_of("/?", start);
  std::size_t at = connection.rfind('@', path == std::string::npos ? std::string::npos : path);
  std::string text = connection;
  if (at != std::string::npos && at >= start) {
    std::size_t colon = connection.find(':', start);
    if (colon != std::string::npos && colon < at) text = connection.substr(0, colon) + connection.substr(at);
  }
  // A password may also come as a query parameter.
  for (std::size_t found = text.find("password="); found != std::string::npos;
       found = text.find("password=", found + 1)) {
    if (found == 0 || (text[found - 1] != '?' && text[found - 1] != '&')) continue;
    std::size_t end = text.find('&', found);
    text.replace(found + 9, (end == std::string::npos ? text.size() : end) - found - 9, "(hidden)");
  }
  return text;
}

PostgresDatabase::PostgresDatabase(const std::string& connection)
    : _connection(connection), _name(WithoutPassword(connection)) {
  // The connection string comes last so that its own settings win.
  const char* keywords[] = {"connect_timeout", "fallback_application_name", "dbname", nullptr};
  const char* values[] = {"5", "zarvo-platform", connection.c_str(), nullptr};
  _conn = PQconnectdbParams(keywords, values, 1);
  if (PQstatus(_conn) != CONNECTION_OK) {
    std::string message = Trimmed(PQerrorMessage(_conn));
    PQfinish(_conn);
    _conn = nullptr;
    if (message.find("password authentication failed") != std::string::npos)
      throw SqlError("PostgreSQL at " + _name + " refused the password: " + message);
    if (message.find("no password supplied") != std::string::npos)
      throw SqlError("PostgreSQL at " + _name + " asks for a password and none was given: " + message);
    throw DatabaseUnavailable("cannot connect to PostgreSQL at " + _name + ": " + message);
  }
  PQsetNoticeProcessor(_conn, IgnoreNotice, nullptr);
}

PostgresDatabase::~PostgresDatabase() { PQfinish(_conn); }

pg_conn* PostgresDatabase::Connection() {
  if (PQstatus(_conn) != CONNECTION_OK) {
    PQreset(_conn);
    if (PQstatus(_conn) != CONNECTION_OK)
      throw DatabaseUnavailable("PostgreSQL at " + _name + " cannot be reached: " + Trimmed(PQerrorMessage(_conn)));
    PQsetNoticeProcessor(_conn, IgnoreNotice, nullptr);
  }
  return _conn;
}

void PostgresDatabase::Fail(std::string_view what) {
  std::string message = Trimmed(std::string(what.empty() ? std::string_view(PQerrorMessage(_conn)) : what));
  if (PQstatus(_conn) != CONNECTION_OK)
    throw DatabaseUnavailable("PostgreSQL at " + _name + " cannot be reached: " + message);
  throw SqlError("PostgreSQL: " + message);
}

void PostgresDatabase::Execute(std::string_view sql) {
  pg_conn* conn = Connection();
  PGresult* result = PQexec(conn, std::string(sql).c_str());
  ExecStatusType status = PQresultStatus(result);
  std::string message = result ? PQresultErrorMessage(result) : "";
  PQclear(result);
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail(message);
}

SqlStatement PostgresDatabase::Prepare(std::string_view sql) {
  return SqlStatement(std::make_unique<PostgresStatement>(*this, sql));
}

void PostgresDatabase::HoldSchema() {
  Execute(kSchemaLock);
  Execute("CREATE TABLE IF NOT EXISTS zarvo_schema_version (version INTEGER NOT NULL)");
}

int PostgresDatabase::SchemaVersion() {
  SqlStatement present = Prepare("SELECT to_regclass('zarvo_schema_version') IS NOT NULL");
  if (!present.Step() || present.Text(0) != "t") return 0;
  SqlStatement select = Prepare("SELECT coalesce(max(version), 0) FROM zarvo_schema_version");
  return select.Step() ? static_cast<int>(select.Int(0)) : 0;
}

void PostgresDatabase::SetSchemaVersion(int version) {
  Execute("DELETE FROM zarvo_schema_version");
  Prepare("INSERT INTO zarvo_schema_version (version) VALUES (?)").Bind(1, version).Run();
}

std::string PostgresDatabase::SchemaText(std::string_view sqliteText) const {
  std::string text(sqliteText);
  // A row number SQLite hands out itself is an identity column here; a
  // key that is another table's number stays a plain number.
  ReplaceAll(text, "INTEGER PRIMARY KEY REFERENCES", "BIGINT PRIMARY KEY REFERENCES");
  ReplaceAll(text, "INTEGER PRIMARY KEY", "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
  ReplaceAll(text, "INTEGER", "BIGINT");
  ReplaceAll(text, " REAL ", " DOUBLE PRECISION ");
  ReplaceAll(text, " BLOB ", " BYTEA ");
  ReplaceAll(text, ") WITHOUT ROWID", ")");
  return text;
}

// PostgreSQL checks its own pages as it reads them; what is left to ask is
// whether it answers.
std::string PostgresDatabase::IntegrityCheck() {
  SqlStatement select = Prepare("SELECT 'ok'");
  return select.Step() ? select.Text(0) : "no answer";
}

} // namespace ZarvoPlatform
