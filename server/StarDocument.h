#pragma once
// The pupil's progress document: {"grade1": {"stage1": [3, 2, 0, 0, 0], ...}, ...}.
// The game sends its whole copy after every new record; a copy made before
// the game had loaded the stored one holds only that run's stars. Merging
// per level by the greater count means no upload can lower a stored star,
// and keys the game does not know are kept as the game sent them.
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace ZarvoPlatform {

// The largest document text stored (a full 6 x 6 x 5 table is ~500 bytes).
// An upload that would make the stored document larger is refused whole,
// so what is stored is never traded for an empty document.
inline constexpr std::size_t kMaxStarDocumentBytes = 64 * 1024;
// A level's stars are counted 0 to 3.
inline constexpr int kMaxStars = 3;

// Reads an uploaded document: a JSON object, not larger or deeper than a
// progress document can sensibly be, whose numbers are all star counts
// (integers 0 to 3). Empty when it is anything else.
std::optional<nlohmann::json> ParseStarDocument(std::string_view text);

// Reads a document the server stored itself. Only the depth is checked: a
// document stored before the size and value rules still reads back whole.
// Empty when the text is no JSON object.
std::optional<nlohmann::json> ParseStoredStarDocument(std::string_view text);

// The stored document with `upload` merged in: in arrays of numbers each
// element keeps the greater value; objects merge key by key; a stored value
// is never replaced by one of another kind; other values take the upload's.
nlohmann::json MergeStarDocuments(const nlohmann::json& stored, const nlohmann::json& upload);

// The game keeps one row of stars per pupil, under "grade1" whatever the
// pupil's school grade: that row's stages, {} when there is none.
inline constexpr const char* kGameStarRow = "grade1";
nlohmann::json GameStarRow(const nlohmann::json& document);

// The stars the game shows for a document: every stage of its row, levels
// 1 to 5, each counted 0 to 3. What the game does not read counts nothing.
int GameStarTotal(const nlohmann::json& document);

} // namespace ZarvoPlatform
