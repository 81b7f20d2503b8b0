/*
 * Builds each path anew from the static folder and pupil settings, so a change shows in the next
 * call.
 */
#include "blocks/serializer/Pyx_DataFolder.h"

#include <fmt/format.h>

#include "engine/io/UserFolders.h"

std::filesystem::path Pyx_DataFolder::Default() { return Corvel::UserFolders::Data() / "Data" / "08. Zarvo" / "Pyxworks"; }

std::filesystem::path Pyx_DataFolder::Get() { return _folder.empty() ? Default() : _folder; }

void Pyx_DataFolder::Set(std::filesystem::path folder) { _folder = std::move(folder); }

std::filesystem::path Pyx_DataFolder::SavesFolder() {
  const std::filesystem::path saves = Get() / "Saves";
  if (_pupil.empty()) return saves;
  return saves / ("pupil-" + HexName(_pupil));
}

std::string Pyx_DataFolder::HexName(std::string_view text) {
  std::string name;
  // Unsigned, so bytes from 0x80 up stay two digits each; "a/" becomes "612f".
  for (unsigned char c : text) name += fmt::format("{:02x}", c);
  return name;
}
