#pragma once
// What the store needs of a database, whichever engine holds it: fixed SQL
// text of this program, values only ever through bound parameters (written
// `?`, numbered from 1), and write transactions. A school's single server
// keeps one SQLite file; a district's instances share one PostgreSQL.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ZarvoPlatform {

class SqlError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The database server cannot be reached just now; the request may be
// tried again once it is back.
class DatabaseUnavailable : public SqlError {
public:
  using SqlError::SqlError;
};

class SqlStatement {
public:
  // What each engine does for a statement.
  class Body {
  public:
    virtual ~Body() = default;
    virtual void Bind(int index, std::int64_t value) = 0;
    virtual void Bind(int index, double value) = 0;
    virtual void Bind(int index, std::string_view text) = 0;
    virtual void BindBlob(int index, const std::vector<unsigned char>& bytes) = 0;
    virtual bool Step() = 0;
    virtual std::int64_t Int(int column) const = 0;
    virtual double Real(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    virtual std::vector<unsigned char> Blob(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
  };

  explicit SqlStatement(std::unique_ptr<Body> body) : _body(std::move(body)) {}

  // A parameter left unbound is NULL.
  SqlStatement& Bind(int index, std::int64_t value) {
    _body->Bind(index, value);
    return *this;
  }
  SqlStatement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
  SqlStatement& Bind(int index, double value) {
    _body->Bind(index, value);
    return *this;
  }
  SqlStatement& Bind(int index, std::string_view text) {
    _body->Bind(index, text);
    return *this;
  }
  SqlStatement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
  SqlStatement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
  SqlStatement& BindBlob(int index, const std::vector<unsigned char>& bytes) {
    _body->BindBlob(index, bytes);
    return *this;
  }

  // Steps once; true while a row is available.
  bool Step() { return _body->Step(); }
  // Runs a statement that returns no rows.
  void Run() {
    while (Step()) {
    }
  }

  std::int64_t Int(int column) const { return _body->Int(column); }
  double Real(int column) const { return _body->Real(column); }
  std::string Text(int column) const { return _body->Text(column); }
  std::vector<unsigned char> Blob(int column) const { return _body->Blob(column); }
  bool IsNull(int column) const { return _body->IsNull(column); }

private:
  std::unique_ptr<Body> _body;
};

class SqlDatabase {
public:
  virtual ~SqlDatabase() = default;

  // Runs fixed SQL text of this program, one statement or several.
  virtual void Execute(std::string_view sql) = 0;
  virtual SqlStatement Prepare(std::string_view sql) = 0;
  // Rows the last statement inserted, changed or deleted.
  virtual std::int64_t Changes() = 0;
  // Starts a write transaction.
  virtual void Begin() = 0;
  // Appended to a SELECT inside a transaction: holds the rows it reads
  // until the commit, so two writers of one row take turns. SQLite's write
  // transaction holds the whole file already.
  virtual std::string_view HoldRows() const = 0;

  // The schema's version, and the lock that lets one process at a time
  // take a step; both inside a transaction.
  virtual void HoldSchema() = 0;
  virtual int SchemaVersion() = 0;
  virtual void SetSchemaVersion(int version) = 0;
  // Schema text, written for SQLite, in this engine's own words.
  virtual std::string SchemaText(std::string_view sqliteText) const = 0;

  // "ok" when the engine finds the data sound.
  virtual std::string IntegrityCheck() = 0;
  // The database as a log line may name it: never a password.
  virtual std::string Name() const = 0;
};

// A PostgreSQL connection string (postgresql://... or postgres://...)
// rather than a file.
bool IsPostgresLocation(std::string_view location);
// Opens a SQLite file (creating it) or connects to PostgreSQL.
std::unique_ptr<SqlDatabase> OpenDatabase(const std::string& location);

// Begins a transaction on construction; rolls it back unless Commit ran.
class SqlTransaction {
public:
  explicit SqlTransaction(SqlDatabase& db);
  ~SqlTransaction();
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  void Commit();

private:
  SqlDatabase& _db;
  bool _done = false;
};

} // namespace ZarvoPlatform
