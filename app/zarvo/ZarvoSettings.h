#pragma once
// The settings a pupil's machine keeps between runs, in settings.json of the
// user's config folder: which school platform to talk to (empty: the bundled
// one this program starts itself), the guest account, sound volumes, the
// window and the text size. The file is made with the defaults on the first
// run, and always written whole and flushed to the disk with its folder.
//
// Whatever is in the file, the game starts, and each problem is reported
// with the system's reason where there is one:
// - a file that is there but cannot be read (no permission, too many open
//   files, a disk error) is left exactly as it is, and this run uses the
//   defaults; it is never taken for a missing one, and is reported at every
//   start until it can be read;
// - a file that is not JSON (a trailing comma, a number like 1e400, a byte
//   that is no UTF-8), is no object, or is larger than kMaxFileBytes is kept
//   beside as settings.json.bad (a later one as settings.json.2.bad, and so
//   on: none is replaced) and rewritten with each value that could still be
//   read, one by one, and the defaults for the rest, so it is reported once;
// - a value of the wrong type or out of range falls back to its default
//   alone. Comments are allowed, since people edit the file by hand.
#include <cstdint>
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
  // "ko", "en", ...: the language the pupil chose in the lobby; empty until
  // then, when the system's locale decides (Korean when it names none offered).
  std::string language;
  bool fullScreen = false;
  int width = 1280;
  int height = 720;
  // The text size in percent of the labels' own: one of Corvel's
  // kOfferedTextSizes.
  int textSize = 100;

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
  // The file holds nine short values (about 270 bytes); past this it is no
  // settings file, and it is not read at all.
  static constexpr std::uintmax_t kMaxFileBytes = 64 * 1024;
  // One object of plain values; a little room for keys of other versions.
  static constexpr int kMaxDepth = 8;

  static std::filesystem::path DefaultPath();  // <config folder>/settings.json

  // Reads the file, writing the defaults first when there is none.
  static SettingsLoad Load(const std::filesystem::path& file);
  // Writes the whole file or, on failure, leaves the old one and says why
  // (a failed flush of the folder fails the save too).
  static std::string Save(const ZarvoSettings& settings, const std::filesystem::path& file);
};

} // namespace ZarvoApp
