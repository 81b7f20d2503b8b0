#include "app/zarvo/ZarvoSettings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <sstream>
#include <unistd.h>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "app/zarvo/SettingsSalvage.h"
#include "engine/io/UserFolders.h"
#include "engine/io/WholeFile.h"
#include "engine/text/BoundedJson.h"
#include "engine/ui/TextScale.h"

namespace ZarvoApp {

namespace {

using nlohmann::json;

json ToJson(const ZarvoSettings& s) {
  return json{{"serverUrl", s.serverUrl},         {"guestId", s.guestId}, {"guestPassword", s.guestPassword},
              {"musicVolume", s.musicVolume},     {"effectVolume", s.effectVolume},
              {"language", s.language},           {"fullScreen", s.fullScreen},
              {"width", s.width},                 {"height", s.height},
              {"textSize", s.textSize}};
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

  void OneOf(const char* key, int& field, std::span<const int> offered) {
    if (const json* value = Find(key)) {
      if (value->is_number_integer() && std::ranges::find(offered, value->get<long long>()) != offered.end())
        field = value->get<int>();
      else Problem(key, fmt::format("must be one of {}", fmt::join(offered, ", ")), std::to_string(field));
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

ZarvoSettings FromJson(const json& document, const std::string& fileName, std::vector<std::string>& problems) {
  ZarvoSettings s;
  Reader read(document, fileName, problems);
  read.Text("serverUrl", s.serverUrl);
  read.Text("guestId", s.guestId);
  read.Secret("guestPassword", s.guestPassword);
  read.Fraction("musicVolume", s.musicVolume);
  read.Fraction("effectVolume", s.effectVolume);
  read.Text("language", s.language);
  read.Flag("fullScreen", s.fullScreen);
  read.Pixels("width", s.width, 640, 7680);
  read.Pixels("height", s.height, 480, 4320);
  read.OneOf("textSize", s.textSize, Corvel::kOfferedTextSizes);
  return s;
}

// A file that is not JSON, read value by value: what could be read is
// kept, an unreadable value stands for none of the kinds and so falls back
// to its default with the same line as a value of the wrong kind.
json Salvage(std::string_view text) {
  json document = json::object();
  for (const SalvagedValue& pair : SalvageSettingsValues(text)) {
    auto value = Corvel::TryParseBoundedJson(pair.value, ZarvoSettingsFile::kMaxDepth);
    document[pair.key] = value ? std::move(*value) : json(json::value_t::discarded);
  }
  return document;
}

// The parser's reason without its "[json.exception.parse_error.101] ".
std::string Reason(const std::string& error) {
  const std::size_t start = error.find("] ");
  return start == std::string::npos ? error : error.substr(start + 2);
}

// "settings.json.bad", then "settings.json.2.bad" and so on: a second bad
// file never replaces the first one kept. A hard link keeps the very file,
// however large, without copying it. The name of what was kept, or nothing
// with `why` set.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file, std::string& why) {
  constexpr int kMostKept = 1000;
  for (int n = 1; n <= kMostKept; ++n) {
    std::filesystem::path kept = file;
    kept += n == 1 ? std::string(".bad") : fmt::format(".{}.bad", n);
    if (::link(file.c_str(), kept.c_str()) == 0) return kept;
    if (errno == EEXIST) continue;
    // A file system without hard links: a copy, which never replaces either.
    std::error_code error;
    if (std::filesystem::copy_file(file, kept, std::filesystem::copy_options::none, error)) return kept;
    if (error == std::errc::file_exists) continue;
    why = error.message();
    return std::nullopt;
  }
  why = std::to_string(kMostKept) + " bad copies are kept already";
  return std::nullopt;
}

// A file that is there but no settings: kept aside under a name of its own,
// then replaced by what could be read of it (the defaults when nothing).
void ReplaceBadFile(const std::filesystem::path& file, const Corvel::WholeFileRead& read,
                    const std::string& parseError, SettingsLoad& result) {
  const std::string name = file.string();
  std::string why;
  const std::optional<std::filesystem::path> kept = KeepAside(file, why);
  if (!kept) {
    result.problems.push_back(name + ": not a settings file, and it could not be kept aside (" + why +
                              "); using the defaults and leaving the file as it is");
    return;
  }
  const std::string keptAs = " (kept as " + kept->filename().string() + ")";
  if (read.outcome == Corvel::WholeFileRead::Outcome::TooLarge) {
    result.problems.push_back(name + ": not a settings file, " + read.error + keptAs + "; using the defaults");
  } else if (!parseError.empty()) {
    result.problems.push_back(name + ": not valid JSON, " + Reason(parseError) + keptAs +
                              "; using each value that could be read");
    result.settings = FromJson(Salvage(read.text), name, result.problems);
  } else {
    result.problems.push_back(name + ": not a settings file" + keptAs + "; using the defaults");
  }
  if (std::string problem = ZarvoSettingsFile::Save(result.settings, file); !problem.empty()) {
    result.problems.push_back(problem);
  }
}

} // namespace

std::filesystem::path ZarvoSettingsFile::DefaultPath() { return Corvel::UserFolders::Config() / "settings.json"; }

std::string ZarvoSettingsFile::Save(const ZarvoSettings& settings, const std::filesystem::path& file) {
  std::string failure = Corvel::WriteWholeFile(file, ToJson(settings).dump(2) + "\n");
  return failure.empty() ? std::string() : file.string() + ": could not be written (" + failure + ")";
}

SettingsLoad ZarvoSettingsFile::Load(const std::filesystem::path& file) {
  SettingsLoad result;
  const std::string name = file.string();
  // The file may be put in any folder (--settings): only its own temporaries go.
  if (file.has_parent_path()) Corvel::RemoveStaleTemporaries(file.parent_path(), file.filename().native());
  const Corvel::WholeFileRead read = Corvel::ReadWholeFile(file, kMaxFileBytes);
  using Outcome = Corvel::WholeFileRead::Outcome;
  if (read.outcome == Outcome::Missing) {
    if (std::string problem = Save(result.settings, file); !problem.empty()) result.problems.push_back(problem);
    return result;
  }
  if (read.outcome == Outcome::Failed) {
    // Could not be read is not missing: the school's address may be in it.
    result.problems.push_back(name + ": " + read.error + "; using the defaults and leaving the file as it is");
    return result;
  }
  std::string error;
  std::optional<json> document;
  if (read.outcome == Outcome::Read) {
    document = Corvel::TryParseBoundedJson(read.text, kMaxDepth, &error, Corvel::JsonComments::Skipped);
  }
  if (document && document->is_object()) {
    result.settings = FromJson(*document, name, result.problems);
  } else {
    ReplaceBadFile(file, read, error, result);
  }
  return result;
}

} // namespace ZarvoApp
