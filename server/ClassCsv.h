#pragma once
// The class lists a teacher pastes or uploads ("login,name,grade", one
// pupil a line, a header line optional) and the progress table exported
// for a spreadsheet.
#include "server/ServerTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZarvoPlatform {

struct CsvPupil {
  std::string loginId;
  std::string name;
  int grade = 1;
};

struct CsvParse {
  std::vector<CsvPupil> pupils;
  Message error; // the first fault, naming its line, when its pattern is not empty
};

// At most this many pupils in one list: a few classes' worth.
inline constexpr std::size_t kMaxCsvPupils = 300;

CsvParse ParsePupilCsv(std::string_view text);

// One row of a CSV file: fields quoted where they need it, and a text a
// spreadsheet would run as a formula (=, +, -, @ first) kept as text with a
// leading apostrophe.
std::string CsvRow(const std::vector<std::string>& fields);

// What starts a UTF-8 CSV file so that spreadsheet programs read Korean.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace ZarvoPlatform
