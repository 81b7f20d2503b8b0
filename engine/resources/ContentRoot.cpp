/*
 * Finds the content folder by testing candidate folders in order, the one beside the running
 * program first, and still names a fallback when none of them is there.
 */
#include "engine/resources/ContentRoot.h"

#include <system_error>

namespace Corvel {

namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code form does not throw for a path it cannot examine; that path just counts as no
  // folder.
  return !path.empty() && std::filesystem::is_directory(path, error);
}

} // namespace

std::filesystem::path ContentBesideProgram(const std::filesystem::path& executable) {
  if (executable.empty()) return {};
  // The two parents drop the file name and its folder: /opt/zarvo/bin/zarvo gives
  // /opt/zarvo/share/zarvo/Resources.
  return executable.parent_path().parent_path() / "share" / "zarvo" / "Resources";
}

std::filesystem::path ChooseContentRoot(const ContentPlaces& places) {
  for (const std::filesystem::path& candidate :
       {ContentBesideProgram(places.executable), places.sourceTree, places.installed}) {
    if (IsFolder(candidate)) return candidate;
  }
  return places.sourceTree.empty() ? places.installed : places.sourceTree;
}

std::filesystem::path RunningProgram() {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self;
}

} // namespace Corvel
