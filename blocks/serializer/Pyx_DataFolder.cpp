#include "blocks/serializer/Pyx_DataFolder.h"

#include <fmt/format.h>

#include "engine/io/UserFolders.h"

std::filesystem::path Pyx_DataFolder::Default() { return Corvel::UserFolders::Data() / "Data" / "08. Zarvo" / "Pyxworks"; }

std::filesystem::path Pyx_DataFolder::Get() { return _folder.empty() ? Default() : _folder; }

void Pyx_DataFolder::Set(std::filesystem::path folder) { _folder = std::move(folder); }

std::filesystem::path Pyx_DataFolder::SavesFolder() {
  const std::filesystem::path saves = Get() / "Saves";
  if (_pupil.empty()) return saves;
  std::string folder = "pupil-";
  for (unsigned char c : _pupil) folder += fmt::format("{:02x}", c);
  return saves / folder;
}
