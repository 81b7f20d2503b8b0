#pragma once
// The settings a pupil's machine keeps between runs, in settings.json of the
// user's config folder: which school platform to talk to (empty: the bundled
// one this program starts itself), the guest account, sound volumes and the
// window. The file is made with the defaults on the first run. A file that
// is not JSON is kept beside as settings.json.bad and replaced by the
// defaults; a value of the wrong type or out of range falls back to its
// default alone. Either way the game starts, and each problem is reported
// once.
#include <filesystem>
#include <string>
#include <vector>

namespace ZarvoApp {

struct ZarvoSettings {
  // The platform's base address ("https://school.example/zarvo"); empty
  // starts the bundled platform server on a loopback port.
  std::string serverUrl;
  // The account "play as guest" signs in with.
  std::string guestId = "guest";
  std::string guestPassword = "zarvo-guest";
  float musicVolume = 0.8f;   // 0..1
  float effectVolume = 1.0f;  // 0..1
  bool fullScreen = false;
  int width = 1280;
  int height = 720;

  bool operator==(const ZarvoSettings&) const = default;
};

struct SettingsLoad {
  ZarvoSettings settings;
  // One line per problem, each naming the file ("settings.json: 'width'
  // must be a whole number from 640 to 7680; using 1280").
  std::vector<std::string> problems;
};

class ZarvoSettingsFile {
public:
  static std::filesystem::path DefaultPath();  // <config folder>/settings.json

  // Reads the file, writing the defaults first when there is none.
  static SettingsLoad Load(const std::filesystem::path& file);
  // Writes the whole file or, on failure, leaves the old one and says why.
  static std::string Save(const ZarvoSettings& settings, const std::filesystem::path& file);
};

} // namespace ZarvoApp
