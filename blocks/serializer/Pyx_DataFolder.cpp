#include "blocks/serializer/Pyx_DataFolder.h"

#include <cstdlib>

namespace {

// XDG's rule: a relative $XDG_DATA_HOME is invalid and ignored.
std::filesystem::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share";
  return std::filesystem::current_path();
}

} // namespace

std::filesystem::path Pyx_DataFolder::Default() { return UserDataFolder() / "zarvo" / "Data" / "08. Zarvo" / "Pyxworks"; }

std::filesystem::path Pyx_DataFolder::Get() { return _folder.empty() ? Default() : _folder; }

void Pyx_DataFolder::Set(std::filesystem::path folder) { _folder = std::move(folder); }
