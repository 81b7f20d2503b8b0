#pragma once
// Where a platform test keeps its data: a SQLite file in the test's
// temporary folder, or, when ZARVO_TEST_STORE=postgresql, a database of its
// own on the PostgreSQL server ZARVO_TEST_POSTGRES names (a connection
// string to a database the test may create others from), dropped when the
// test ends. Without that server the PostgreSQL cases say so and skip,
// unless ZARVO_REQUIRE_POSTGRES=1 (set by CI) makes that a failure.
#include "server/SqlDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace ZarvoPlatformTest {

inline std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The connection string with its database name changed.
inline std::string WithDatabaseName(const std::string& connection, const std::string& name) {
  std::size_t host = connection.find("://");
  std::size_t slash = connection.find('/', host == std::string::npos ? 0 : host + 3);
  if (slash == std::string::npos) return connection + "/" + name;
  std::size_t end = connection.find('?', slash);
  return connection.substr(0, slash + 1) + name + (end == std::string::npos ? "" : connection.substr(end));
}

// Skips every case of the program at once when it is to run over
// PostgreSQL and there is none, before any fixture starts a server.
class PostgresEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    if (Setting("ZARVO_TEST_STORE") != "postgresql" || !Setting("ZARVO_TEST_POSTGRES").empty()) return;
    if (Setting("ZARVO_REQUIRE_POSTGRES") == "1") {
      ADD_FAILURE() << "ZARVO_REQUIRE_POSTGRES=1 but ZARVO_TEST_POSTGRES names no PostgreSQL server";
      return;
    }
    // ctest reads this line as a skip.
    GTEST_SKIP() << "no PostgreSQL server for these tests (ZARVO_TEST_POSTGRES is not set)";
  }
};
inline ::testing::Environment* const kPostgresEnvironment =
    ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

class TestDatabase {
public:
  explicit TestDatabase(const ZarvoTest::TempFolder& folder) {
    if (Setting("ZARVO_TEST_STORE") != "postgresql") {
      _location = (folder.Path() / "platform.sqlite3").string();
      return;
    }
    _server = Setting("ZARVO_TEST_POSTGRES");
    if (_server.empty()) {
      if (Setting("ZARVO_REQUIRE_POSTGRES") == "1") {
        ADD_FAILURE() << "ZARVO_REQUIRE_POSTGRES=1 but ZARVO_TEST_POSTGRES names no PostgreSQL server";
      }
      _skipped = "no PostgreSQL server for this test (ZARVO_TEST_POSTGRES is not set)";
      return;
    }
    static std::atomic<int> count = 0;
    _name = "zarvo_test_" + std::to_string(::getpid()) + "_" + std::to_string(++count);
    // The name is made here of digits and letters; CREATE DATABASE takes no parameter.
    ZarvoPlatform::OpenDatabase(_server)->Execute("CREATE DATABASE " + _name);
    _location = WithDatabaseName(_server, _name);
  }
  ~TestDatabase() {
    if (_name.empty()) return;
    try {
      ZarvoPlatform::OpenDatabase(_server)->Execute("DROP DATABASE IF EXISTS " + _name + " WITH (FORCE)");
    } catch (const ZarvoPlatform::SqlError& failure) {
      ADD_FAILURE() << failure.what();
    }
  }
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  const std::string& Location() const { return _location; }
  // The PostgreSQL database's name, and a connection to the server beside it.
  const std::string& Name() const { return _name; }
  const std::string& Server() const { return _server; }
  bool OnPostgres() const { return !_name.empty(); }
  // Why the test cannot run here, or null.
  const char* Skipped() const { return _skipped.empty() ? nullptr : _skipped.c_str(); }

private:
  std::string _server;
  std::string _name;
  std::string _location;
  std::string _skipped;
};

} // namespace ZarvoPlatformTest
