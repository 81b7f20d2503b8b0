#include "engine/text/Translations.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>

#include "engine/log/Log.h"

namespace Corvel {

namespace {

constexpr const char* kDomain = "zarvo";

struct TranslationState {
  std::string language = Translations::kSourceLanguage;
  std::optional<std::filesystem::path> folder;
  std::filesystem::path bound;  // the folder gettext was last pointed at
  std::uint64_t generation = 0;
  std::set<std::string> reported;  // codes whose failure is in the log already
  std::function<void(const std::string&)> listener;
  // What the user's environment said before the game chose for itself.
  std::string environmentLanguage;
  bool prepared = false;
};

TranslationState& State() {
  static TranslationState state;
  return state;
}

// gettext translates only outside the "C" locale, and picks the catalogue
// from LANGUAGE. C.UTF-8 is built into the C library, so no locale needs to
// be installed; only the messages category changes, numbers stay as they
// were. LANGUAGE is first set here, at the first switch (before the game
// starts any thread), so later switches replace a value in place rather
// than growing the environment under a thread that reads it.
void Prepare() {
  TranslationState& state = State();
  if (state.prepared) return;
  state.prepared = true;
  if (const char* value = std::getenv("LANGUAGE")) state.environmentLanguage = value;
  if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) std::setlocale(LC_MESSAGES, "C.utf8");
  setenv("LANGUAGE", Translations::kSourceLanguage, 1);
}

extern "C" int _nl_msg_cat_cntr;  // the C library's cache counter of catalogues

void PointGettextAt(const std::string& code) {
  TranslationState& state = State();
  std::filesystem::path folder = Translations::Folder();
  if (folder != state.bound) {
    bindtextdomain(kDomain, folder.c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    state.bound = folder;
  }
  setenv("LANGUAGE", code.c_str(), 1);
  ++_nl_msg_cat_cntr;  // drops the lookups cached for the old language
}

// A language code names a folder, so it is letters only: "en", "pt_BR".
bool IsLanguageCode(std::string_view code) {
  auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  if (code.size() == 2 || code.size() == 3) return std::all_of(code.begin(), code.end(), lower);
  if (code.size() != 5 || code[2] != '_') return false;
  return lower(code[0]) && lower(code[1]) && upper(code[3]) && upper(code[4]);
}

std::filesystem::path CatalogueOf(std::string_view code) {
  return Translations::Folder() / std::string(code) / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
}

// A compiled catalogue's tables must lie inside the file, each text ending
// in its NUL: the C library reads them as they stand, so a damaged file
// could send it past the end. Catalogues are small; a huge file is none.
std::string CatalogueProblem(const std::filesystem::path& file) {
  constexpr std::uintmax_t kMostBytes = 64u << 20;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return "there is no catalogue " + file.string();
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMostBytes) return file.string() + " is too large to be a catalogue";
  std::string bytes(static_cast<std::size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return file.string() + " could not be read";
  if (bytes.size() < 28) return file.string() + " is too short to be a catalogue";
  auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
  const bool little = byte(0) == 0xde && byte(1) == 0x12 && byte(2) == 0x04 && byte(3) == 0x95;
  const bool big = byte(0) == 0x95 && byte(1) == 0x04 && byte(2) == 0x12 && byte(3) == 0xde;
  if (!little && !big) return file.string() + " is no compiled catalogue";
  auto word = [&](std::uint64_t at) -> std::uint64_t {
    if (at + 4 > bytes.size()) return ~std::uint64_t{0} >> 1;
    const std::size_t i = static_cast<std::size_t>(at);
    return little ? byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24
                  : byte(i + 3) | byte(i + 2) << 8 | byte(i + 1) << 16 | byte(i) << 24;
  };
  const std::uint64_t count = word(8), originals = word(12), translations = word(16);
  const std::uint64_t hashSize = word(20), hashes = word(24);
  const std::string damaged = file.string() + " is damaged (its tables run past its end)";
  if (word(4) >> 16 > 1) return file.string() + " is of a catalogue format this game does not read";
  if (originals + 8 * count > bytes.size() || translations + 8 * count > bytes.size()) return damaged;
  if (hashSize > 0 && hashes + 4 * hashSize > bytes.size()) return damaged;
  for (std::uint64_t i = 0; i < count; ++i) {
    for (std::uint64_t table : {originals, translations}) {
      const std::uint64_t length = word(table + 8 * i), at = word(table + 8 * i + 4);
      if (at + length >= bytes.size() || bytes[static_cast<std::size_t>(at + length)] != '\0') return damaged;
    }
  }
  return {};
}

void Switched(std::string code) {
  TranslationState& state = State();
  if (code != state.language) ++state.generation;
  state.language = std::move(code);
}

std::string Refuse(std::string_view code, std::string problem) {
  Switched(Translations::kSourceLanguage);
  PointGettextAt(Translations::kSourceLanguage);
  std::string message = "language '" + std::string(code) + "': " + problem + "; texts are shown in Korean";
  if (State().reported.insert(std::string(code)).second) Log::Warning("Translations: {0}", message);
  return message;
}

} // namespace

std::string Tr(std::string_view korean) {
  // The empty key is the catalogue's header, never a text.
  if (korean.empty() || State().language == Translations::kSourceLanguage) return std::string(korean);
  std::string key(korean);
  return dgettext(kDomain, key.c_str());
}

const std::string& Translations::Language() { return State().language; }

std::string Translations::SetLanguage(std::string_view code) {
  Prepare();
  if (code == kSourceLanguage) {
    Switched(kSourceLanguage);
    PointGettextAt(kSourceLanguage);
    return {};
  }
  if (!IsLanguageCode(code)) return Refuse(code, "that is no language code (two letters, such as \"en\")");
  std::filesystem::path file = CatalogueOf(code);
  if (std::string problem = CatalogueProblem(file); !problem.empty()) return Refuse(code, problem);
  PointGettextAt(std::string(code));
  // A catalogue that loads answers its header for the empty key.
  if (*dgettext(kDomain, "") == '\0') return Refuse(code, file.string() + " could not be read as a catalogue");
  Switched(std::string(code));
  return {};
}

std::vector<std::string> Translations::Available() {
  std::vector<std::string> codes{kSourceLanguage};
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Folder(), error)) {
    std::string code = entry.path().filename().string();
    if (code != kSourceLanguage && IsLanguageCode(code) && std::filesystem::is_regular_file(CatalogueOf(code), error)) {
      codes.push_back(code);
    }
  }
  std::sort(codes.begin() + 1, codes.end());
  return codes;
}

std::string Translations::FromEnvironment() {
  Prepare();
  std::vector<std::string> named;
  auto add = [&](std::string_view value) {
    while (!value.empty()) {
      std::string_view entry = value.substr(0, value.find(':'));
      value.remove_prefix(std::min(value.size(), entry.size() + 1));
      std::string_view code = entry.substr(0, entry.find_first_of("_.@"));
      std::string_view region = entry.substr(code.size());
      if (region.size() >= 3 && region[0] == '_') named.emplace_back(std::string(code) + std::string(region.substr(0, 3)));
      named.emplace_back(code);
    }
  };
  add(State().environmentLanguage);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) {
      add(value);
      break;  // the first one set is the one the C library would use
    }
  }
  std::vector<std::string> offered = Available();
  for (const std::string& code : named) {
    if (std::find(offered.begin(), offered.end(), code) != offered.end()) return code;
  }
  return kSourceLanguage;
}

std::filesystem::path Translations::Folder() {
  if (State().folder) return *State().folder;
  if (const char* fromEnvironment = std::getenv("ZARVO_LOCALE"); fromEnvironment && *fromEnvironment) {
    return fromEnvironment;
  }
  std::error_code error;
#ifdef ZARVO_BUILD_LOCALE
  if (std::filesystem::is_directory(ZARVO_BUILD_LOCALE, error)) return ZARVO_BUILD_LOCALE;
#endif
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return exe.parent_path().parent_path() / "share" / "locale";
}

// Other catalogues, so their faults are worth a line of their own.
void Translations::SetFolder(std::filesystem::path folder) {
  if (folder.empty()) State().folder.reset();
  else State().folder = std::move(folder);
  State().reported.clear();
}

std::uint64_t Translations::Generation() { return State().generation; }

void Translations::SetChoiceListener(std::function<void(const std::string&)> listener) {
  State().listener = std::move(listener);
}

std::string Translations::Choose(std::string_view code) {
  std::string problem = SetLanguage(code);
  if (problem.empty() && State().listener) State().listener(State().language);
  return problem;
}

} // namespace Corvel
