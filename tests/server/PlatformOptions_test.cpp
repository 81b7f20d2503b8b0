// Where the bundled server keeps its database when nobody says.
#include "server/PlatformOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ZarvoPlatformTest {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~ScopedEnv() {
    if (_old) setenv(_name, _old->c_str(), 1);
    else unsetenv(_name);
  }

private:
  const char* _name;
  std::optional<std::string> _old;
};

TEST(PlatformOptions, DatabaseLivesInTheDataFolder) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/data/pupil");
    EXPECT_EQ(ZarvoPlatform::DefaultDatabasePath(), "/data/pupil/zarvo/platform.sqlite3");
  }
  ScopedEnv data("XDG_DATA_HOME", "");
  ScopedEnv home("HOME", "/home/teacher");
  EXPECT_EQ(ZarvoPlatform::DefaultDatabasePath(), "/home/teacher/.local/share/zarvo/platform.sqlite3");
}

} // namespace
} // namespace ZarvoPlatformTest
