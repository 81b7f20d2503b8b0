/*
 * Loads the settings from a JSON file and saves them so that one bad value costs only itself. Load
 * parses the text and passes an object on to FromJson, where a Reader lays each valid value over
 * the defaults and adds a line to the shared problem list for each refused one. When the file is
 * absent or holds no JSON object, Load returns the defaults and uses Save to write them out.
 */
#include "app/zarvo/ZarvoSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/io/UserFolders.h"

namespace ZarvoApp {

namespace {

using nlohmann::json;

// The keys must match those FromJson reads: a key renamed on one side only would quietly fall back
// to its default on the next load.
json ToJson(const ZarvoSettings& s) {
  return json{{"serverUrl", s.serverUrl},         {"guestId", s.guestId}, {"guestPassword", s.guestPassword},
              {"musicVolume", s.musicVolume},     {"effectVolume", s.effectVolume},
              {"fullScreen", s.fullScreen},       {"width", s.width},     {"height", s.height}};
}

// Reads one key into `field` when it holds a value of the right kind; a
// missing key keeps the default quietly, a wrong one with a problem line.
class Reader {
public:
  // The document and the problem list are held by reference and must outlive the reader.
  Reader(const json& document, std::string fileName, std::vector<std::string>& problems)
      : _document(document), _fileName(std::move(fileName)), _problems(problems) {}

  void Text(const char* key, std::string& field) {
    if (const json* value = Find(key)) {
      if (value->is_string()) field = value->get<std::string>();
      else Problem(key, "must be text", field.empty() ? "\"\"" : "\"" + field + "\"");
    }
  }

  void Secret(const char* key, std::string& field) {
    if (const json* value = Find(key)) {
      if (value->is_string()) field = value->get<std::string>();
      else Problem(key, "must be text", "the default");  // never echo a password
    }
  }

  void Fraction(const char* key, float& field) {
    if (const json* value = Find(key)) {
      // The type is tested first because get throws on a value of the wrong kind. Both ends are
      // allowed, and a value outside, such as 1.5, is refused, not clamped.
      if (value->is_number() && value->get<double>() >= 0.0 && value->get<double>() <= 1.0)
        field = value->get<float>();
      else Problem(key, "must be a number from 0 to 1", Format(field));
    }
  }

  void Flag(const char* key, bool& field) {
    if (const json* value = Find(key)) {
      if (value->is_boolean()) field = value->get<bool>();
      else Problem(key, "must be true or false", field ? "true" : "false");
    }
  }

  void Pixels(const char* key, int& field, int least, int most) {
    if (const json* value = Find(key)) {
      // The range is checked as long long before narrowing, so 4294968576 is refused where a
      // 32-bit int could wrap to 1280. A value written as 1280.0 is refused too, since it parses
      // as a floating-point number.
      if (value->is_number_integer() && value->get<long long>() >= least && value->get<long long>() <= most)
        field = value->get<int>();
      else Problem(key, "must be a whole number from " + std::to_string(least) + " to " + std::to_string(most),
                   std::to_string(field));
    }
  }

private:
  // Null means the key is absent. A key whose JSON value is null is still found, so it is reported
  // as the wrong kind.
  const json* Find(const char* key) const {
    auto found = _document.find(key);
    return found == _document.end() ? nullptr : &*found;
  }

  void Problem(const char* key, const std::string& rule, const std::string& fallback) {
    _problems.push_back(_fileName + ": '" + key + "' " + rule + "; using " + fallback);
  }

  // A stream prints 0.8 where std::to_string would give 0.800000.
  static std::string Format(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
  }

  const json& _document;
  std::string _fileName;
  std::vector<std::string>& _problems;
};

// Each field still holds its default when its key is read, so that is the value a problem line
// names. A width of 320 leaves 1280 in place, adds one line, and reading goes on with the height.
ZarvoSettings FromJson(const json& document, const std::string& fileName, std::vector<std::string>& problems) {
  ZarvoSettings s;
  Reader read(document, fileName, problems);
  read.Text("serverUrl", s.serverUrl);
  read.Text("guestId", s.guestId);
  read.Secret("guestPassword", s.guestPassword);
  read.Fraction("musicVolume", s.musicVolume);
  read.Fraction("effectVolume", s.effectVolume);
  read.Flag("fullScreen", s.fullScreen);
  read.Pixels("width", s.width, 640, 7680);
  read.Pixels("height", s.height, 480, 4320);
  return s;
}

} // namespace

std::filesystem::path ZarvoSettingsFile::DefaultPath() { return Corvel::UserFolders::Config() / "settings.json"; }

// Returns an empty string on success. A failure to create the folder is not checked here, because
// opening the temporary file then fails and is reported below.
std::string ZarvoSettingsFile::Save(const ZarvoSettings& settings, const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Written beside and renamed over, so a crash never leaves half a file.
  std::filesystem::path temporary = file;
  temporary += ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << ToJson(settings).dump(2) << "\n";
    // Flushing first brings out errors in buffered writes, such as a full disk, before the stream
    // is tested. The enclosing scope then closes the file ahead of the rename.
    out.flush();
    if (!out) return file.string() + ": could not be written";
  }
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return file.string() + ": could not be written (" + error.message() + ")";
  }
  return {};
}

SettingsLoad ZarvoSettingsFile::Load(const std::filesystem::path& file) {
  SettingsLoad result;
  std::string name = file.string();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (std::string problem = Save(result.settings, file); !problem.empty()) result.problems.push_back(problem);
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  in.close();
  // With exceptions off, a syntax error yields a discarded value, which is not an object. The one
  // test below thus covers broken text, an empty file and valid JSON such as [1, 2].
  json document = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) {
    std::filesystem::path kept = file;
    kept += ".bad";
    std::error_code error;
    std::filesystem::rename(file, kept, error);
    result.problems.push_back(name + ": not a settings file (" +
                              (error ? "and it could not be moved aside" : "kept as " + kept.filename().string()) +
                              "); using the defaults");
    // If the move failed, the unreadable file is still in place, and saving the defaults would
    // overwrite the user's only copy.
    if (!error) {
      if (std::string problem = Save(result.settings, file); !problem.empty()) result.problems.push_back(problem);
    }
    return result;
  }
  result.settings = FromJson(document, name, result.problems);
  return result;
}

} // namespace ZarvoApp
