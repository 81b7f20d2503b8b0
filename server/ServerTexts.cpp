/*
 * Picks an answer language from an Accept-Language header and fills translated patterns with
 * values. The embedded JSON is parsed into one map on first use, and the language list, the
 * lookups and the dashboard's JSON are all drawn from that map. Each of the three is a
 * function-local static, so the first caller builds it while others wait, and it stays unchanged
 * afterwards. AnswerLanguage yields a code that SayIn can look up; SayIn keeps the pattern itself
 * when the language or the text is missing.
 */
#include "server/ServerTexts.h"

#include "server/ServerCatalogues.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace ZarvoPlatform {

namespace {

// A browser sends a handful of ranges; past these the header is not one.
constexpr std::size_t kMaxRanges = 32;
constexpr std::size_t kMaxTagBytes = 35;

using Catalogue = std::map<std::string, std::string, std::less<>>;

// Parsed once, then only read: safe from every worker thread.
const std::map<std::string, Catalogue, std::less<>>& Catalogues() {
  static const auto all = [] {
    std::map<std::string, Catalogue, std::less<>> parsed;
    for (const EmbeddedCatalogue& embedded : EmbeddedCatalogues()) {
      Catalogue& texts = parsed[std::string(embedded.language)];
      // With exceptions off, broken JSON comes back as a discarded value, which is not an object.
      // The language's entry already exists by then, so it is still offered, with its texts left
      // in Korean.
      nlohmann::json json = nlohmann::json::parse(embedded.texts, nullptr, false);
      if (!json.is_object()) continue;
      for (const auto& [korean, translated] : json.items())
        if (translated.is_string()) texts.emplace(korean, translated.get<std::string>());
    }
    return parsed;
  }();
  return all;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The weight of a range's parameters ("q=0.8"); -1 when malformed.
double Weight(std::string_view parameters) {
  double weight = 1;
  while (!parameters.empty()) {
    std::size_t end = parameters.find(';');
    std::string_view parameter = Trim(parameters.substr(0, end));
    parameters = end == std::string_view::npos ? std::string_view() : parameters.substr(end + 1);
    if (!parameter.starts_with("q=")) continue;
    std::string_view number = parameter.substr(2);
    auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), weight);
    // The number must be used up to its last character: "0.8x" gives -1, and so does "1.5" for
    // being out of range.
    if (error != std::errc() || stop != number.data() + number.size() || weight < 0 || weight > 1) return -1;
  }
  return weight;
}

// "en-GB" -> "en"; empty when the tag is not one.
std::string PrimaryTag(std::string_view tag) {
  if (tag.empty() || tag.size() > kMaxTagBytes) return {};
  std::string primary;
  bool inPrimary = true;
  for (char c : tag) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    if (c == '-' || c == '_') {
      if (primary.empty()) return {};
      inPrimary = false;
    } else if (!letter && !(digit && !inPrimary)) {
      // Digits count only after the first separator: "es-419" gives "es", while "e5" and the
      // wildcard "*" give nothing.
      return {};
    } else if (inPrimary) {
      // Only ASCII letters get here, and setting bit 0x20 makes them lower case: 'G' (0x47)
      // becomes 'g' (0x67).
      primary += static_cast<char>(c | 0x20);
    }
  }
  return primary;
}

} // namespace

const std::vector<std::string>& ServerLanguages() {
  static const std::vector<std::string> languages = [] {
    // Korean comes first and is listed even without a catalogue; the test below keeps it from
    // appearing twice.
    std::vector<std::string> codes{kServerLanguage};
    for (const auto& [code, texts] : Catalogues())
      if (code != kServerLanguage) codes.push_back(code);
    return codes;
  }();
  return languages;
}

std::string AnswerLanguage(std::string_view acceptLanguage) {
  const std::vector<std::string>& offered = ServerLanguages();
  std::string best = kServerLanguage;
  double bestWeight = 0;
  for (std::size_t ranges = 0; !acceptLanguage.empty() && ranges < kMaxRanges; ++ranges) {
    std::size_t end = acceptLanguage.find(',');
    std::string_view range = acceptLanguage.substr(0, end);
    acceptLanguage = end == std::string_view::npos ? std::string_view() : acceptLanguage.substr(end + 1);
    std::size_t semicolon = range.find(';');
    std::string primary = PrimaryTag(Trim(range.substr(0, semicolon)));
    double weight = semicolon == std::string_view::npos ? 1 : Weight(range.substr(semicolon + 1));
    // The best weight starts at 0 and must be exceeded, so "q=0" and a malformed -1 never win, and
    // the earlier of two equal ranges stays. With "en" offered but not "fr", "fr, en-GB;q=0.8,
    // ko;q=0.5" skips the first, takes "en" at 0.8 and keeps it.
    if (primary.empty() || weight <= bestWeight) continue;
    if (std::find(offered.begin(), offered.end(), primary) == offered.end()) continue;
    best = primary;
    bestWeight = weight;
  }
  return best;
}

std::string SayIn(std::string_view language, std::string_view pattern, const std::vector<std::string>& values) {
  std::string_view shown = pattern;
  const auto& catalogues = Catalogues();
  if (auto catalogue = catalogues.find(language); catalogue != catalogues.end())
    if (auto found = catalogue->second.find(pattern); found != catalogue->second.end()) shown = found->second;
  // "{N}" is the N-th value; anything else, a translator's slip included,
  // shows as written.
  std::string filled;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    std::size_t close = shown[i] == '{' ? shown.find('}', i) : std::string_view::npos;
    std::size_t index = 0;
    if (close != std::string_view::npos && close > i + 1) {
      auto [stop, error] = std::from_chars(shown.data() + i + 1, shown.data() + close, index);
      // The braces must hold a whole number below the count of values. With two values "{1}" is
      // filled, while "{2}" and "{1x}" are copied character by character.
      if (error == std::errc() && stop == shown.data() + close && index < values.size()) {
        // The value goes straight to the output and is not scanned again, so a "{0}" inside a
        // value stays plain text.
        filled += values[index];
        // Stops on the closing brace; the loop's own step then moves past it.
        i = close;
        continue;
      }
    }
    filled += shown[i];
  }
  return filled;
}

const nlohmann::json& DashboardTexts() {
  static const nlohmann::json texts = [] {
    nlohmann::json all = nlohmann::json::object();
    // Gives Korean an empty object even when it has no catalogue, so its key is present in the
    // result.
    all[kServerLanguage] = nlohmann::json::object();
    for (const auto& [code, catalogue] : Catalogues()) {
      nlohmann::json& language = all[code];
      language = nlohmann::json::object();
      for (const auto& [korean, translated] : catalogue) language[korean] = translated;
    }
    return all;
  }();
  return texts;
}

} // namespace ZarvoPlatform
