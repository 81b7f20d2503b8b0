/*
 * Turns class-list text into checked pupils, and string fields into one CSV row. The parser peels
 * off one line at a time, splits and trims it, then checks login, name and grade before keeping
 * the pupil. The first fault ends the parse and drops the pupils read so far, so a caller gets the
 * whole list or an error, never part of a list.
 */
#include "server/ClassCsv.h"

#include <set>

namespace ZarvoPlatform {

namespace {

// The fields of one line, RFC 4180 quoting; empty when a quote is left open.
std::optional<std::vector<std::string>> SplitLine(std::string_view line) {
  // Starting with one field makes the count commas plus one: "a,b," gives three, the last empty.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      // A doubled quote inside quotes stands for one, so "a""b" in quotes reads as a"b; the extra
      // step skips the second quote.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"' && fields.back().empty()) {
      // Quotes open a field only at its start; inside one they are text.
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) return std::nullopt;
  return fields;
}

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  std::size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : text.substr(start);
}

bool ValidLogin(const std::string& login) {
  if (login.empty() || login.size() > 64) return false;
  // Unsigned, so that the bytes of Korean UTF-8 text (0x80 and up) do not compare as negative and
  // fail as control characters.
  for (unsigned char c : login)
    if (c <= ' ' || c == 0x7f || c == ',' || c == '"') return false;
  return true;
}

bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (unsigned char c : name)
    if (c < ' ' || c == 0x7f) return false;
  return true;
}

// The fault's pattern names its line as {0}, and the value it is about as {1}.
Message LineError(std::size_t line, std::string pattern) { return {std::move(pattern), {std::to_string(line)}}; }
Message LineError(std::size_t line, std::string pattern, std::string value) {
  return {std::move(pattern), {std::to_string(line), std::move(value)}};
}

} // namespace

CsvParse ParsePupilCsv(std::string_view text) {
  CsvParse parse;
  if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
  std::set<std::string> seen;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Lines are cut before quotes are looked at, so a quoted field cannot run over a line break:
    // it is refused as left open.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank rows, including a spreadsheet's ",,", are skipped but still counted, so an error names
    // the line the teacher sees.
    if (line.find_first_not_of(" \t,") == std::string_view::npos) continue;
    std::optional<std::vector<std::string>> fields = SplitLine(line);
    if (!fields) return {{}, LineError(lineNumber, "{0}번째 줄: 따옴표가 닫히지 않았습니다.")};
    for (std::string& field : *fields) field = Trim(field);
    // Only before the first pupil; further down, "login" is a login like any other.
    if (parse.pupils.empty() && fields->size() == 3 && (*fields)[0] == "login") continue;
    if (fields->size() != 3) return {{}, LineError(lineNumber, "{0}번째 줄: 아이디, 이름, 학년 세 칸이 있어야 합니다.")};
    const std::string& grade = (*fields)[2];
    if (!ValidLogin((*fields)[0])) return {{}, LineError(lineNumber, "{0}번째 줄: 아이디는 빈칸 없이 64자까지입니다.")};
    if (!ValidName((*fields)[1])) return {{}, LineError(lineNumber, "{0}번째 줄: 이름은 1자에서 64자까지입니다.")};
    if (grade.size() != 1 || grade[0] < '1' || grade[0] > '6')
      return {{}, LineError(lineNumber, "{0}번째 줄: 학년은 1에서 6까지입니다.")};
    if (!seen.insert((*fields)[0]).second)
      return {{}, LineError(lineNumber, "{0}번째 줄: 아이디 {1}이(가) 두 번 나옵니다.", (*fields)[0])};
    parse.pupils.push_back({(*fields)[0], (*fields)[1], grade[0] - '0'});
    // Checked after adding, so exactly kMaxCsvPupils pass and one more refuses the whole list.
    if (parse.pupils.size() > kMaxCsvPupils)
      return {{}, {"한 번에 {0}명까지 추가할 수 있습니다.", {std::to_string(kMaxCsvPupils)}}};
  }
  if (parse.pupils.empty()) parse.error = {"추가할 학생이 없습니다."};
  return parse;
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    std::string field = fields[i];
    // Done before the quoting test, so =1,2 first becomes '=1,2 and is then wrapped in quotes for
    // its comma.
    if (!field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos) field = "'" + field;
    if (field.find_first_of(",\"\r\n") != std::string::npos) {
      std::string quoted = "\"";
      for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
      field = quoted + "\"";
    }
    if (i) row += ',';
    row += field;
  }
  return row + "\r\n";
}

} // namespace ZarvoPlatform
