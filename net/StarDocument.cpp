/*
 * Keeps star counts in a JSON document, addressed in code by grade, stage and level from 0. Reads
 * go through one lookup that gives up at the first missing or mistyped step, so a damaged document
 * yields zeros and stays unchanged. Writes replace what has the wrong type along their path and
 * leave other keys alone. MergeGreater joins the two, so that afterwards Read and the table agree.
 */
#include "net/StarDocument.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace StarDocument {
namespace {

std::string GradeKey(int grade) { return "grade" + std::to_string(grade + 1); }
std::string StageKey(int stage) { return "stage" + std::to_string(stage + 1); }

// The result points into `document` and owns nothing; null means a step was absent or of the wrong
// type.
const nlohmann::json* StageArray(const nlohmann::json& document, int grade, int stage) {
  if (!document.is_object()) return nullptr;
  auto g = document.find(GradeKey(grade));
  if (g == document.end() || !g->is_object()) return nullptr;
  auto s = g->find(StageKey(stage));
  if (s == g->end() || !s->is_array()) return nullptr;
  return &*s;
}

} // namespace

std::int32_t Read(const nlohmann::json& document, int grade, int stage, int level) {
  const nlohmann::json* stars = StageArray(document, grade, stage);
  if (!stars || level < 0 || static_cast<std::size_t>(level) >= stars->size()) return 0;
  const nlohmann::json& value = (*stars)[static_cast<std::size_t>(level)];
  if (!value.is_number_integer()) return 0;
  const auto n = value.get<std::int64_t>();
  // Clamped, not truncated: 3000000000 reads as 2147483647.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

Table ReadTable(const nlohmann::json& document) {
  Table table{};
  for (int g = 0; g < kGrades; ++g)
    for (int s = 0; s < kStages; ++s)
      for (int l = 0; l < kLevels; ++l) table[g][s][l] = Read(document, g, s, l);
  return table;
}

// Needs a level of 0 or more; level 6 would pad the array to seven elements.
void Write(nlohmann::json& document, int grade, int stage, int level, std::int32_t stars) {
  if (!document.is_object()) document = nlohmann::json::object();
  nlohmann::json& g = document[GradeKey(grade)];
  if (!g.is_object()) g = nlohmann::json::object();
  nlohmann::json& s = g[StageKey(stage)];
  if (!s.is_array()) s = nlohmann::json::array();
  while (s.size() < static_cast<std::size_t>(std::max(kLevels, level + 1))) s.push_back(0);
  s[static_cast<std::size_t>(level)] = stars;
}

bool MergeGreater(nlohmann::json& document, Table& table) {
  bool raised = false;
  for (int g = 0; g < kGrades; ++g) {
    for (int s = 0; s < kStages; ++s) {
      for (int l = 0; l < kLevels; ++l) {
        const std::int32_t stored = Read(document, g, s, l);
        std::int32_t& mine = table[g][s][l];
        // Equal counts write nothing, so they do not set `raised`. With 3 here and 2 stored the
        // document becomes 3; with 1 and 2 the table becomes 2.
        if (mine > stored) {
          Write(document, g, s, l, mine);
          raised = true;
        } else {
          mine = stored;
        }
      }
    }
  }
  return raised;
}

} // namespace StarDocument
