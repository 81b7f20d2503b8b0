/*
 * Builds the default database path from the environment, treating an empty variable like an unset
 * one and falling back to the working directory.
 */
#include "server/PlatformOptions.h"

#include <cstdlib>
#include <filesystem>

namespace ZarvoPlatform {

std::string DefaultDatabasePath() {
  std::filesystem::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) base = data;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local/share";
  else base = ".";
  return (base / "zarvo" / "platform.sqlite3").string();
}

} // namespace ZarvoPlatform
