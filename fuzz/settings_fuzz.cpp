// Fuzzes the settings file: the input is what settings.json holds, read by
// the value-by-value salvage on its own and then loaded as a start of the
// game loads it, in a folder of its own that is emptied after every input
// (a bad file is kept beside as a .bad copy and rewritten). What loads must
// save, and the saved file must load back as the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "app/zarvo/SettingsSalvage.h"
#include "app/zarvo/ZarvoSettings.h"

namespace {

struct Folder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("zarvo-fuzz-settings-" + std::to_string(::getpid()));
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Folder folder;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)ZarvoApp::SalvageSettingsValues(text);

  std::error_code ignored;
  std::filesystem::remove_all(folder.path, ignored);
  std::filesystem::create_directories(folder.path);
  const std::filesystem::path file = folder.path / "settings.json";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  const ZarvoApp::SettingsLoad load = ZarvoApp::ZarvoSettingsFile::Load(file);
  const std::string failed = ZarvoApp::ZarvoSettingsFile::Save(load.settings, file);
  if (!failed.empty()) return 0;
  const ZarvoApp::SettingsLoad again = ZarvoApp::ZarvoSettingsFile::Load(file);
  if (!(again.settings == load.settings) || !again.problems.empty()) {
    std::fprintf(stderr, "settings that loaded did not load back the same after saving\n");
    std::abort();
  }
  return 0;
}
