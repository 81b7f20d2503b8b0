#pragma once
// The pupil's progress document as the platform stores it:
//   {"grade1": {"stage1": [3, 2, 0, 0, 0], "stage2": [...]}, "grade2": ...}
// grades and stages numbered from 1, five star counts a stage. Keys the game
// does not know stay as they are. Missing grades, stages and elements read
// as 0; anything that is not a whole number reads as 0 too.
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace StarDocument {

inline constexpr int kGrades = 6;
inline constexpr int kStages = 6;
inline constexpr int kLevels = 5;
// grade -> stage -> counts is three levels; the rest is room for a
// platform's own keys. A document nested deeper is refused when it is read.
inline constexpr int kMaxDepth = 16;

using Table = std::array<std::array<std::array<std::int32_t, kLevels>, kStages>, kGrades>;

std::int32_t Read(const nlohmann::json& document, int grade, int stage, int level);
Table ReadTable(const nlohmann::json& document);
// Writes one count, making grade, stage and a five-zero array where they are
// missing; a shorter array is padded with zeros, never with nulls.
void Write(nlohmann::json& document, int grade, int stage, int level, std::int32_t stars);
// Raises `document` and `table` to the greater count of each level. True
// when the document was raised anywhere (the server lacks something).
bool MergeGreater(nlohmann::json& document, Table& table);

} // namespace StarDocument
