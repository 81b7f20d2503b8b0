/*
 * Answers the teacher pages' requests: Handle passes a request to Route, which serves static files
 * and sign-in openly and asks for a live session before the rest. Requests other than GET must
 * then also carry the session's token. The route methods check that the class or pupil belongs to
 * the teacher, work through the shared store, and build JSON or CSV. A failed check throws a
 * Refusal, which Handle turns into an error answer in the request's language. The class page and
 * the CSV export share one per-pupil table, built from star documents and attempts.
 */
#include "server/TeacherDashboard.h"

#include "server/ClassCsv.h"
#include "server/ClockTime.h"
#include "server/DashboardFiles.h"
#include "server/Secrets.h"
#include "server/ServerTexts.h"
#include "server/StarDocument.h"

#include <algorithm>
#include <map>

namespace ZarvoPlatform {

namespace {

// The tables are flat lists of 6 x 5 = 30 cells, indexed (stage - 1) * kLevels + level - 1: level
// 2-3 is at 5 + 2 = 7. The level names, the CSV columns and the stuck chart rely on the same
// order.
constexpr int kStages = 6;
constexpr int kLevels = 5;
constexpr std::size_t kMaxFieldBytes = 64;
// The stuck chart shows the levels with most fails, and per level the most
// common reasons.
constexpr std::size_t kStuckLevels = 5;
constexpr std::size_t kStuckReasons = 3;

// Thrown from any depth below Handle to end the request with this status. The message stays an
// untranslated pattern with its arguments until Handle knows the language.
struct Refusal {
  int status;
  Message message;
};

DashboardAnswer Json(const nlohmann::json& body, int status = 200) {
  DashboardAnswer answer;
  answer.status = status;
  answer.body = PlatformApi::AnswerText(body);
  return answer;
}

// An empty value is refused like a missing one. The limit counts bytes, not characters: 64 bytes
// hold 21 Hangul syllables in UTF-8. The result refers into the form, so it is valid only as long
// as the form is.
const std::string& Field(const Form& form, const std::string& name, std::size_t maxBytes = kMaxFieldBytes) {
  auto found = form.find(name);
  if (found == form.end() || found->second.empty()) throw Refusal{400, "값이 없습니다: {0}", {name}};
  if (found->second.size() > maxBytes) throw Refusal{400, "값이 너무 깁니다: {0}", {name}};
  return found->second;
}

std::string LevelName(int stage, int level) { return std::to_string(stage) + "-" + std::to_string(level); }

// The pupil's stars for a level: the best under any grade of the document.
int Stars(const nlohmann::json& document, int stage, int level) {
  int best = 0;
  if (!document.is_object()) return 0;
  const std::string stageKey = "stage" + std::to_string(stage);
  for (const auto& [grade, stages] : document.items()) {
    if (!stages.is_object() || !stages.contains(stageKey)) continue;
    const nlohmann::json& levels = stages.at(stageKey);
    // A list too short to hold this level gives nothing for this grade; the other grades are still
    // looked at.
    if (!levels.is_array() || levels.size() < static_cast<std::size_t>(level)) continue;
    const nlohmann::json& stars = levels.at(level - 1);
    if (stars.is_number_integer()) best = std::max(best, std::clamp(stars.get<int>(), 0, 3));
  }
  return best;
}

// The stars come from the pupil's document, the two counters from the reported attempts, so a cell
// can have stars without attempts and the reverse.
struct Cell {
  int stars = 0;
  int attempts = 0;
  int fails = 0;
};

// lastPlayed stays 0 until a counted attempt is found.
struct PupilTable {
  std::vector<Cell> cells = std::vector<Cell>(kStages * kLevels);
  std::int64_t lastPlayed = 0;
};

using ClassAttempts = std::vector<std::pair<std::int64_t, Attempt>>;

// Builds a table for each listed pupil, also for one who has never played. The stars are filled in
// first, then the attempts are counted into the same cells.
std::map<std::int64_t, PupilTable> Tables(const std::vector<ClassPupil>& pupils, const ClassAttempts& attempts) {
  std::map<std::int64_t, PupilTable> tables;
  for (const ClassPupil& pupil : pupils) {
    PupilTable& table = tables[pupil.pupil.userNo];
    // A document that cannot be read counts as an empty one, so one bad row gives zero stars and
    // does not fail the whole class.
    const nlohmann::json document =
        ParseStoredStarDocument(pupil.starDocument).value_or(nlohmann::json::object());
    for (int stage = 1; stage <= kStages; ++stage)
      for (int level = 1; level <= kLevels; ++level)
        table.cells[(stage - 1) * kLevels + level - 1].stars = Stars(document, stage, level);
  }
  for (const auto& [userNo, attempt] : attempts) {
    // Looked up with find, not [], so an attempt by someone outside the list adds no pupil. The
    // range check keeps the index within 0 to 29, since cells is accessed unchecked.
    auto table = tables.find(userNo);
    if (table == tables.end() || attempt.stage < 1 || attempt.stage > kStages || attempt.level < 1 ||
        attempt.level > kLevels)
      continue;
    Cell& cell = table->second.cells[(attempt.stage - 1) * kLevels + attempt.level - 1];
    ++cell.attempts;
    if (!attempt.cleared) ++cell.fails;
    // The greatest time is kept, so the order of the attempts does not matter.
    table->second.lastPlayed = std::max(table->second.lastPlayed, attempt.reportedAt);
  }
  return tables;
}

// No window becomes JSON null, which the page can tell from a window with times.
nlohmann::json Window(const std::optional<ShutdownWindow>& window) {
  if (!window) return nullptr;
  return {{"start", window->startTime}, {"end", window->endTime}};
}

} // namespace

// The store and the options are held by reference and must outlive the dashboard.
TeacherDashboard::TeacherDashboard(PlatformStore& store, const PlatformOptions& options)
    : _store(store), _options(options), _signIns(store, "teacher", "") {}

DashboardAnswer TeacherDashboard::Handle(const DashboardRequest& request) {
  try {
    return Route(request);
  } catch (const Refusal& refusal) {
    // A refusal is an expected answer and is not logged; the two handlers below log what happened
    // and show the teacher only a general message.
    return Json({{"error", SayIn(request.language, refusal.message)}}, refusal.status);
  } catch (const DatabaseUnavailable& failure) {
    _options.log(std::string("zarvo-platform: /teacher/") + request.path +
                 " answered 503, the database is unavailable: " + failure.what());
    return Json({{"error", SayIn(request.language, "서버가 잠시 바쁩니다. 잠시 뒤에 다시 시도해 주세요.")}}, 503);
  } catch (const std::exception& failure) {
    _options.log(std::string("zarvo-platform: /teacher/") + request.path + " failed: " + failure.what());
    return Json({{"error", SayIn(request.language, "서버 오류가 발생했습니다.")}}, 500);
  }
}

// The order of the checks is the access rule: what stands above the session check is open to
// anyone, what stands below the token check may change data. A new route must go in the right
// section.
DashboardAnswer TeacherDashboard::Route(const DashboardRequest& request) {
  if (request.method == "GET") {
    // Page files and texts are served without a session, because the sign-in page itself needs
    // them.
    if (std::optional<DashboardFile> file = FindDashboardFile(request.path)) {
      DashboardAnswer answer;
      answer.contentType = file->contentType;
      answer.body = file->body;
      return answer;
    }
    // Every language's texts for the page, and so the languages offered.
    if (request.path == "texts.json") return Json(DashboardTexts());
  }
  if (request.method == "POST" && request.path == "api/sign-in") return SignIn(request);

  std::optional<TeacherSession> session;
  // A missing or overlong cookie never reaches the store and is treated as not signed in.
  if (!request.cookie.empty() && request.cookie.size() <= kMaxFieldBytes)
    session = _store.FindTeacherSession(request.cookie, _options.now());
  // Without a session, unknown paths also answer 401, not 404. Below this line the session can be
  // dereferenced.
  if (!session) throw Refusal{401, "로그인이 필요합니다."};

  if (request.method == "GET") {
    if (request.path == "api/me") return Me(*session);
    if (request.path == "api/class") return ClassPage(*session, request.form);
    if (request.path == "api/pupil") return PupilPage(*session, request.form);
    if (request.path == "api/export") return Export(*session, request.form);
    throw Refusal{404, "요청한 경로가 없습니다."};
  }
  // A page of another site can make the browser post here with the cookie;
  // it cannot read the token.
  if (request.csrfToken.empty() || request.csrfToken != session->csrfToken)
    throw Refusal{403, "요청을 확인할 수 없습니다. 페이지를 다시 열어 주세요."};
  if (request.path == "api/sign-out") {
    _store.CloseTeacherSession(request.cookie);
    DashboardAnswer answer = Json({{"ok", true}});
    // An empty value with Max-Age=0 makes the browser drop its cookie. Browsers match cookies by
    // name and path, so both must be the same as at sign-in, which is why SessionCookie builds
    // both.
    answer.headers.emplace_back("Set-Cookie", SessionCookie("", 0));
    return answer;
  }
  if (request.path == "api/pupils") return AddPupils(*session, request.form);
  if (request.path == "api/reset-password") return ResetPassword(*session, request.form);
  if (request.path == "api/revoke-keys") return RevokeKeys(*session, request.form);
  if (request.path == "api/play-window") return PlayWindow(*session, request.form);
  throw Refusal{404, "요청한 경로가 없습니다."};
}

// HttpOnly hides the cookie from page scripts; they get the CSRF token from the JSON answers of
// sign-in and api/me. The path keeps the cookie to the dashboard's own addresses.
std::string TeacherDashboard::SessionCookie(const std::string& value, std::int64_t maxAge) const {
  std::string cookie = std::string(kTeacherCookie) + "=" + value + "; Path=/teacher/; Max-Age=" +
                       std::to_string(maxAge) + "; HttpOnly; SameSite=Strict";
  // Browsers do not send Secure cookies over plain HTTP, so the mark is added only when a
  // certificate is configured.
  if (!_options.tlsCertificate.empty()) cookie += "; Secure";
  return cookie;
}

DashboardAnswer TeacherDashboard::SignIn(const DashboardRequest& request) {
  const std::string& login = Field(request.form, "login");
  const std::string& password = Field(request.form, "password", 1024);
  const std::int64_t now = _options.now();
  // The limiter is asked before the password is checked. Zero lets the attempt go on; any other
  // number is the wait in seconds shown to the teacher.
  if (std::int64_t wait = _signIns.Attempt(login, request.clientAddress, now))
    throw Refusal{429, "비밀번호가 여러 번 틀렸습니다. {0}초 뒤에 다시 해 보세요.", {std::to_string(wait)}};
  std::optional<std::int64_t> teacherNo = _store.TeacherSignIn(login, password);
  if (!teacherNo) {
    _signIns.Wrong(request.clientAddress, now);
    // One message for both cases, so the answer does not tell whether the login exists.
    throw Refusal{401, "아이디 또는 비밀번호가 올바르지 않습니다."};
  }
  _signIns.Right(login);
  // The first value goes out only in the cookie, the second in the body for the page to send back
  // as its token. The session's end and the cookie's Max-Age use the same 36000 seconds.
  auto [cookie, csrf] = _store.OpenTeacherSession(*teacherNo, now, now + kTeacherSessionSeconds);
  DashboardAnswer answer = Json({{"login", login}, {"csrf", csrf}});
  answer.headers.emplace_back("Set-Cookie", SessionCookie(cookie, kTeacherSessionSeconds));
  return answer;
}

DashboardAnswer TeacherDashboard::Me(const TeacherSession& session) {
  nlohmann::json classes = nlohmann::json::array();
  for (const ClassRecord& room : _store.TeacherClasses(session.teacherNo)) classes.push_back(room.name);
  // Gives the token again, so a reloaded page can go on posting without a new sign-in.
  return Json({{"login", session.loginId}, {"csrf", session.csrfToken}, {"classes", classes}});
}

namespace {

// Looks the class up by teacher and name together. An empty result is a 403 whatever its cause, so
// the answer does not show whether another teacher has such a class. Routes that take a class call
// this before they touch its data.
ClassRecord OwnClass(PlatformStore& store, const TeacherSession& session, const Form& form, const char* field) {
  std::optional<ClassRecord> room = store.TeachersClass(session.teacherNo, Field(form, field));
  if (!room) throw Refusal{403, "선생님의 반이 아닙니다."};
  return *room;
}

// The same rule for a pupil's login. Callers go on with the returned record, not with the text
// from the form.
PupilRecord OwnPupil(PlatformStore& store, const TeacherSession& session, const Form& form) {
  std::optional<PupilRecord> pupil = store.TeachersPupil(session.teacherNo, Field(form, "login"));
  if (!pupil) throw Refusal{403, "선생님 반의 학생이 아닙니다."};
  return *pupil;
}

} // namespace

DashboardAnswer TeacherDashboard::ClassPage(const TeacherSession& session, const Form& form) {
  ClassRecord room = OwnClass(_store, session, form, "name");
  std::vector<ClassPupil> pupils = _store.ClassPupils(room.classNo);
  // Read once: the table and the chart of where the class is stuck share them.
  const ClassAttempts attempts = _store.ClassAttempts(room.classNo);
  std::map<std::int64_t, PupilTable> tables = Tables(pupils, attempts);

  nlohmann::json levels = nlohmann::json::array();
  for (int stage = 1; stage <= kStages; ++stage)
    for (int level = 1; level <= kLevels; ++level) levels.push_back(LevelName(stage, level));

  nlohmann::json rows = nlohmann::json::array();
  for (const ClassPupil& pupil : pupils) {
    // Tables made an entry for each of these same pupils, so [] finds one here and adds none.
    const PupilTable& table = tables[pupil.pupil.userNo];
    nlohmann::json cells = nlohmann::json::array();
    int total = 0;
    for (const Cell& cell : table.cells) {
      // A pair of numbers becomes a JSON array, so 3 stars in 4 attempts is sent as [3, 4].
      cells.push_back({cell.stars, cell.attempts});
      total += cell.stars;
    }
    rows.push_back({{"login", pupil.pupil.loginId},
                    {"name", pupil.name},
                    {"grade", pupil.pupil.grade},
                    {"cells", cells},
                    {"stars", total},
                    {"lastPlayed", table.lastPlayed ? nlohmann::json(table.lastPlayed) : nlohmann::json()}});
  }

  // Where the class is stuck: fails per level, and their commonest reasons.
  std::vector<int> fails(kStages * kLevels, 0);
  std::vector<std::map<std::string, int>> reasons(kStages * kLevels);
  for (const auto& [userNo, attempt] : attempts) {
    // Only failed attempts at known levels count here. The list was read by class and is not
    // matched against the pupil list, as Tables does.
    if (attempt.cleared || attempt.stage < 1 || attempt.stage > kStages || attempt.level < 1 || attempt.level > kLevels)
      continue;
    const int index = (attempt.stage - 1) * kLevels + attempt.level - 1;
    ++fails[index];
    // Failures reported without a reason are counted together under "unknown".
    ++reasons[index][attempt.reason.empty() ? "unknown" : attempt.reason];
  }
  std::vector<int> order(fails.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Sorts level indexes, not the counts, so fails, reasons and levels can still be looked up by
  // them. Being stable, it keeps equal levels in playing order: with 2, 5 and 5 fails for 1-1, 1-2
  // and 2-1, the order is 1-2, 2-1, 1-1.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return fails[a] > fails[b]; });
  nlohmann::json stuck = nlohmann::json::array();
  // Sorted by fails, so the first zero ends the list: a class stuck at two levels gets two
  // entries, not five.
  for (std::size_t i = 0; i < std::min(kStuckLevels, order.size()) && fails[order[i]] > 0; ++i) {
    const int index = order[i];
    // The map gives its reasons in alphabetical order, and the stable sort keeps that order among
    // equal counts.
    std::vector<std::pair<std::string, int>> byCount(reasons[index].begin(), reasons[index].end());
    std::stable_sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    nlohmann::json top = nlohmann::json::array();
    for (std::size_t r = 0; r < std::min(kStuckReasons, byCount.size()); ++r)
      top.push_back({{"reason", byCount[r].first}, {"count", byCount[r].second}});
    stuck.push_back({{"level", levels[index]}, {"fails", fails[index]}, {"reasons", top}});
  }
  return Json({{"name", room.name}, {"window", Window(room.window)}, {"levels", levels}, {"pupils", rows},
               {"stuck", stuck}});
}

DashboardAnswer TeacherDashboard::PupilPage(const TeacherSession& session, const Form& form) {
  PupilRecord pupil = OwnPupil(_store, session, form);
  nlohmann::json attempts = nlohmann::json::array();
  // Attempts are listed as reported, without the level range check of the class table, so this
  // list can show more than the table counts.
  for (const Attempt& attempt : _store.Attempts(pupil.userNo)) {
    attempts.push_back({{"level", LevelName(attempt.stage, attempt.level)},
                        {"cleared", attempt.cleared},
                        {"reason", attempt.reason},
                        {"seconds", attempt.gameSeconds},
                        {"blocks", attempt.blockCount},
                        {"at", attempt.reportedAt}});
  }
  return Json({{"login", pupil.loginId}, {"grade", pupil.grade}, {"attempts", attempts}});
}

// Writes the same stars and totals as the class page, one row per pupil. The header and the rows
// must keep the same order of columns: login, name, grade, the 30 levels, total.
DashboardAnswer TeacherDashboard::Export(const TeacherSession& session, const Form& form) {
  ClassRecord room = OwnClass(_store, session, form, "class");
  std::vector<ClassPupil> pupils = _store.ClassPupils(room.classNo);
  std::map<std::int64_t, PupilTable> tables = Tables(pupils, _store.ClassAttempts(room.classNo));
  std::vector<std::string> header{"login", "name", "grade"};
  for (int stage = 1; stage <= kStages; ++stage)
    for (int level = 1; level <= kLevels; ++level) header.push_back(LevelName(stage, level));
  header.push_back("stars");
  // The byte order mark lets spreadsheet programs recognize UTF-8, which Korean names need.
  std::string csv(kUtf8Bom);
  csv += CsvRow(header);
  for (const ClassPupil& pupil : pupils) {
    std::vector<std::string> row{pupil.pupil.loginId, pupil.name, std::to_string(pupil.pupil.grade)};
    int total = 0;
    for (const Cell& cell : tables[pupil.pupil.userNo].cells) {
      row.push_back(std::to_string(cell.stars));
      total += cell.stars;
    }
    row.push_back(std::to_string(total));
    csv += CsvRow(row);
  }
  DashboardAnswer answer;
  answer.contentType = "text/csv; charset=utf-8";
  answer.body = std::move(csv);
  // The file name is ours; the class's own name could carry anything.
  answer.headers.emplace_back("Content-Disposition", "attachment; filename=\"zarvo-class.csv\"");
  return answer;
}

DashboardAnswer TeacherDashboard::AddPupils(const TeacherSession& session, const Form& form) {
  ClassRecord room = OwnClass(_store, session, form, "class");
  // The CSV is a whole file in one field, so the request body's limit replaces the usual 64 bytes.
  CsvParse parse = ParsePupilCsv(Field(form, "csv", _options.http.maxBodyBytes));
  // An empty error pattern means the text was parsed; otherwise the parser's own message is shown.
  if (!parse.error.pattern.empty()) throw Refusal{400, parse.error};
  std::vector<NewPupil> pupils;
  nlohmann::json added = nlohmann::json::array();
  for (const CsvPupil& pupil : parse.pupils) {
    // The plain password goes only into the answer; the store gets its hash. The teacher must note
    // it now, as it cannot be read back later.
    std::string password = NewPupilPassword();
    pupils.push_back({pupil.loginId, pupil.name, pupil.grade, HashPassword(password)});
    added.push_back({{"login", pupil.loginId}, {"name", pupil.name}, {"grade", pupil.grade}, {"password", password}});
  }
  std::vector<std::string> taken = _store.AddPupils(room.classNo, pupils);
  // Logins already in use refuse the whole request. The passwords made above are dropped with it,
  // so the answer never shows one for a pupil who was not added.
  if (!taken.empty()) {
    std::string list;
    for (const std::string& login : taken) list += (list.empty() ? "" : ", ") + login;
    throw Refusal{409, "이미 있는 아이디라서 아무도 추가하지 않았습니다: {0}", {list}};
  }
  return Json({{"class", room.name}, {"added", added}});
}

DashboardAnswer TeacherDashboard::ResetPassword(const TeacherSession& session, const Form& form) {
  PupilRecord pupil = OwnPupil(_store, session, form);
  std::string password = NewPupilPassword();
  // The new password is shown only after the store has accepted it; a refused change answers 409
  // without it.
  if (!_store.SetPassword(pupil.loginId, password)) throw Refusal{409, "비밀번호를 바꿀 수 없는 계정입니다."};
  return Json({{"login", pupil.loginId}, {"password", password}});
}

DashboardAnswer TeacherDashboard::RevokeKeys(const TeacherSession& session, const Form& form) {
  PupilRecord pupil = OwnPupil(_store, session, form);
  // Without a number from the store, the answer reports 0 ended keys.
  return Json({{"login", pupil.loginId}, {"ended", _store.RevokeKeys(pupil.loginId).value_or(0)}});
}

DashboardAnswer TeacherDashboard::PlayWindow(const TeacherSession& session, const Form& form) {
  ClassRecord room = OwnClass(_store, session, form, "class");
  std::optional<ShutdownWindow> window;
  // The presence of "off" is enough, whatever its value; start and end are then not read. The
  // window stays empty, and storing an empty one removes the class's limit.
  if (form.find("off") == form.end()) {
    const std::string& start = Field(form, "start");
    const std::string& end = Field(form, "end");
    // Both times are checked before anything is stored, so a bad one leaves the present window as
    // it was.
    if (!ParseClockTime(start) || !ParseClockTime(end)) throw Refusal{400, "시각은 00:00에서 23:59까지입니다."};
    window = ShutdownWindow{start, end};
  }
  _store.SetClassWindow(room.classNo, window);
  return Json({{"class", room.name}, {"window", Window(window)}});
}

} // namespace ZarvoPlatform
