#pragma once
// What an importer gets: the store path asked for, the file found for it, and
// the name to use in messages (the path with the file's extension, relative
// to the store's root, such as "Blocks/Repeat.json").
#include <filesystem>
#include <optional>
#include <string>

namespace Corvel {

struct ImportSource {
  std::string resourcePath;
  std::filesystem::path file;
  std::string sourceName;

  // The whole file as text; nothing, and an error naming the file, when it
  // cannot be read.
  std::optional<std::string> ReadText() const;
};

} // namespace Corvel
