/*
 * Checks where the per-user config, data and state folders end up for given environment variables.
 * Environment changes the variables of the whole process, so it restores them when the test ends.
 */
#include "engine/io/UserFolders.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

using namespace Corvel;

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
public:
  ~Environment() {
    for (auto& [name, value] : _saved) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
  }
  // A null value unsets the variable, which differs from setting it to an empty string.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied before setenv or unsetenv runs, because either may invalidate the
    // pointer from getenv.
    _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(UserFolders, XdgFoldersWhenSetElseUnderHome) {
  Environment env;
  env.Set("HOME", "/home/pupil");
  // The three variables cover the three cases: an absolute path is used, while an unset one and a
  // relative one fall back to HOME.
  env.Set("XDG_CONFIG_HOME", "/cfg");
  env.Set("XDG_DATA_HOME", nullptr);
  env.Set("XDG_STATE_HOME", "relative/state");  // relative values are ignored
  EXPECT_EQ(UserFolders::Config(), "/cfg/zarvo");
  EXPECT_EQ(UserFolders::Data(), "/home/pupil/.local/share/zarvo");
  EXPECT_EQ(UserFolders::State(), "/home/pupil/.local/state/zarvo");
}

} // namespace
