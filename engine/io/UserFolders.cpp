#include "engine/io/UserFolders.h"

#include <cstdlib>

namespace Corvel {

namespace {

constexpr const char* kAppFolder = "zarvo";

std::filesystem::path Base(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value && *value) {
    std::filesystem::path path(value);
    if (path.is_absolute()) return path;
  }
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / underHome;
  // No home at all (a bare service account): the working folder is the only
  // place left that is certainly the user's.
  return std::filesystem::current_path() / underHome;
}

} // namespace

std::filesystem::path UserFolders::Config() { return Base("XDG_CONFIG_HOME", ".config") / kAppFolder; }
std::filesystem::path UserFolders::Data() { return Base("XDG_DATA_HOME", ".local/share") / kAppFolder; }
std::filesystem::path UserFolders::State() { return Base("XDG_STATE_HOME", ".local/state") / kAppFolder; }

} // namespace Corvel
