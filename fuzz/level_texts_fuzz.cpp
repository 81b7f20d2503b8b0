// Fuzzes the reader of the level texts file (the tutorial's pages and each
// level's title and goal): the input is written to a file in the temporary
// folder and loaded as the game loads the shipped one; what loads is looked
// up as the level screen looks up its texts.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>

#include "game/level/ZvLevelTexts.h"

namespace {

struct TempFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zarvo-fuzz-" + std::to_string(::getpid()) + ".texts.json");
  ~TempFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TempFile temp;
  const std::filesystem::path& file = temp.path;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string error;
  std::optional<Halvorn::Zarvo::ZvLevelTexts> texts = Halvorn::Zarvo::ZvLevelTexts::Load(file, &error);
  if (!texts) return 0;
  for (int stage = 1; stage <= 6; ++stage) {
    for (int level = 1; level <= 5; ++level) {
      if (const auto* text = texts->Find(stage, level)) (void)(text->title.size() + text->goal.size());
    }
  }
  return 0;
}
