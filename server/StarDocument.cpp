/*
 * Reads star documents from JSON text, merges an uploaded one into the stored one, and adds up the
 * stars. Both parse functions go through one depth-limited reader; uploaded text must also pass a
 * size check and a value check. The merge walks both documents together, with MergeStarDocuments,
 * MergeValue and MergeArrays calling one another down the nesting. The functions keep no state.
 */
#include "server/StarDocument.h"

#include <algorithm>

namespace ZarvoPlatform {

namespace {

// grade -> stage -> counts is three levels; a little room for keys of the
// platform's own, none for nesting that would only cost stack to write back.
constexpr int kMaxDepth = 8;

// Thrown by the parse callback to stop at once. It is no nlohmann exception, so ReadObject catches
// it separately.
struct TooDeep {};

nlohmann::json MergeValue(const nlohmann::json& stored, const nlohmann::json& upload);

// Merges by position and keeps the longer length: stored [3, 2, 0] with upload [1, 3] gives [3, 3,
// 0].
nlohmann::json MergeArrays(const nlohmann::json& stored, const nlohmann::json& upload) {
  nlohmann::json merged = nlohmann::json::array();
  std::size_t count = std::max(stored.size(), upload.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (i >= stored.size()) merged.push_back(upload[i]);
    else if (i >= upload.size()) merged.push_back(stored[i]);
    else merged.push_back(MergeValue(stored[i], upload[i]));
  }
  return merged;
}

nlohmann::json MergeValue(const nlohmann::json& stored, const nlohmann::json& upload) {
  if (stored.is_null()) return upload;
  // Numbers are compared before the type check because the library gives signed, unsigned and
  // float numbers different types. On a tie the stored value stays.
  if (stored.is_number() && upload.is_number())
    return upload.get<double>() > stored.get<double>() ? upload : stored;
  if (stored.type() != upload.type()) return stored;
  if (stored.is_array()) return MergeArrays(stored, upload);
  if (stored.is_object()) return MergeStarDocuments(stored, upload);
  return upload;
}

std::optional<nlohmann::json> ReadObject(std::string_view text) {
  try {
    // The callback runs while parsing, so deep text is dropped before the recursive functions here
    // can meet it.
    auto depthCheck = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    };
    nlohmann::json document = nlohmann::json::parse(text, depthCheck);
    if (!document.is_object()) return std::nullopt;
    return document;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  } catch (const TooDeep&) {
    return std::nullopt;
  }
}

// Every number is a star count: 3.5, -1 or 2^64-1 would read back in the
// game as something else than was sent.
bool OnlyStarCounts(const nlohmann::json& value) {
  if (value.is_number_float()) return false;
  // is_number_integer is also true for unsigned values, so these are tested first, in their full
  // range.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= kMaxStars;
  if (value.is_number_integer()) return value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= kMaxStars;
  if (value.is_structured())
    return std::all_of(value.begin(), value.end(), [](const nlohmann::json& inner) { return OnlyStarCounts(inner); });
  // Strings, booleans and null hold no count and pass.
  return true;
}

} // namespace

std::optional<nlohmann::json> ParseStarDocument(std::string_view text) {
  // The size is checked first, so oversized text is never parsed.
  if (text.size() > kMaxStarDocumentBytes) return std::nullopt;
  std::optional<nlohmann::json> document = ReadObject(text);
  if (!document || !OnlyStarCounts(*document)) return std::nullopt;
  return document;
}

std::optional<nlohmann::json> ParseStoredStarDocument(std::string_view text) { return ReadObject(text); }

nlohmann::json MergeStarDocuments(const nlohmann::json& stored, const nlohmann::json& upload) {
  // A stored value that is no object has no keys to merge into, so the upload takes its place.
  if (!stored.is_object()) return upload;
  nlohmann::json merged = stored;
  for (const auto& [key, value] : upload.items()) {
    auto found = merged.find(key);
    merged[key] = found == merged.end() ? value : MergeValue(*found, value);
  }
  return merged;
}

nlohmann::json GameStarRow(const nlohmann::json& document) {
  if (!document.is_object()) return nlohmann::json::object();
  auto row = document.find(kGameStarRow);
  return row != document.end() && row->is_object() ? *row : nlohmann::json::object();
}

int GameStarTotal(const nlohmann::json& document) {
  constexpr int kStages = 6;
  constexpr std::size_t kLevels = 5;
  const nlohmann::json row = GameStarRow(document);
  int total = 0;
  for (int stage = 1; stage <= kStages; ++stage) {
    auto counts = row.find("stage" + std::to_string(stage));
    if (counts == row.end() || !counts->is_array()) continue;
    for (std::size_t level = 0; level < kLevels && level < counts->size(); ++level) {
      const nlohmann::json& count = (*counts)[level];
      if (!count.is_number_integer()) continue;
      // Clamped before the cast to int, so 9 counts as 3 and -1 as 0. The total cannot pass 6 x 5
      // x 3 = 90.
      total += static_cast<int>(std::clamp<std::int64_t>(count.get<std::int64_t>(), 0, kMaxStars));
    }
  }
  return total;
}

} // namespace ZarvoPlatform
