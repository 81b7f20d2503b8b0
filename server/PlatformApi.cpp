#include "server/PlatformApi.h"

#include "server/ServerTexts.h"
#include "server/StarDocument.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace ZarvoPlatform {

namespace {

// The longest value each field may have; a form over these is refused
// before it reaches the database or the password hash.
constexpr std::size_t kMaxLoginIdBytes = 64;
constexpr std::size_t kMaxPasswordBytes = 1024;
constexpr std::size_t kMaxKeyBytes = 64;
constexpr std::size_t kMaxNumberBytes = 18;
// The game's levels: 6 grades (sent 0-based), 6 stages of 5 levels each
// (sent 1-based). A clear of any other level names none the game has.
constexpr std::int64_t kMaxGrade = 5;
constexpr std::int64_t kStages = 6;
constexpr std::int64_t kLevelsPerStage = 5;
// The rows of a ranking: a big class's pupils and then some. The asking
// pupil's own row comes after them when it falls below.
constexpr std::size_t kRankingRows = 50;
// An attempt's game time (a day is far past any level's limit) and blocks.
constexpr std::int64_t kMaxAttemptSeconds = 24 * 60 * 60;
constexpr std::int64_t kMaxAttemptBlocks = 100'000;
constexpr std::size_t kMaxReasonBytes = 32;

// A request the handler refuses; its message goes to the pupil as "error".
struct Refusal {
  int code;
  Message message;
};

// Handlers and error bodies both build on this, so code, error and data are present even when data
// is null.
nlohmann::json Answer(int code, std::string_view error, nlohmann::json data) {
  return nlohmann::json{{"code", code}, {"error", error}, {"data", std::move(data)}};
}

nlohmann::json Success(nlohmann::json data = nullptr) { return Answer(1, "", std::move(data)); }

// The first value sent under `name`; a repeated field counts once.
const std::string& Field(const Form& form, const std::string& name, std::size_t maxBytes) {
  auto found = form.lower_bound(name);
  if (found == form.end() || found->first != name) throw Refusal{-1, "요청에 필요한 값이 없습니다: {0}", {name}};
  if (found->second.size() > maxBytes) throw Refusal{-1, "요청 값이 너무 깁니다: {0}", {name}};
  return found->second;
}

std::int64_t NumberField(const Form& form, const std::string& name, std::int64_t max, std::int64_t min = 0) {
  const std::string& text = Field(form, name, kMaxNumberBytes);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min || value > max)
    throw Refusal{-1, "요청 값이 올바르지 않습니다: {0}", {name}};
  return value;
}

// The caller chooses the code because a wrong game is fatal at sign-in (-2) but a plain refusal
// elsewhere (-1).
void CheckGame(const Form& form, const std::string& name, int code) {
  if (Field(form, name, kMaxNumberBytes) != kGameNumber) throw Refusal{code, "등록되지 않은 게임입니다."};
}

std::string UtcTimestamp(std::int64_t now) {
  std::time_t seconds = static_cast<std::time_t>(now);
  std::tm utc{};
  // gmtime_r fills the local struct rather than a buffer shared between threads. Second 0 gives
  // 1970-01-01T00:00:00Z.
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// What the sign-in panel shows while wrong passwords make a login id wait.
Message TooManyTries(std::int64_t waitSeconds) {
  if (waitSeconds < 120) return {"비밀번호가 여러 번 틀렸습니다. {0}초 뒤에 다시 해 보세요.", {std::to_string(waitSeconds)}};
  return {"비밀번호가 여러 번 틀렸습니다. {0}분 뒤에 다시 해 보세요.", {std::to_string((waitSeconds + 59) / 60)}};
}

// The pupil whose live key the form carries.
PupilRecord KeyHolder(PlatformStore& store, const Form& form, std::int64_t now) {
  // A key that is unknown and one that has expired get the same refusal.
  std::optional<PupilRecord> pupil = store.KeyOwner(Field(form, "uuid", kMaxKeyBytes), now);
  if (!pupil) throw Refusal{-1, "로그인 정보가 없거나 만료되었습니다. 다시 로그인해 주세요."};
  return *pupil;
}

// The pupil a report names, who must also hold the form's key.
PupilRecord ReportingPupil(PlatformStore& store, const Form& form, std::int64_t now) {
  std::int64_t userNo = NumberField(form, "userNo", INT64_MAX);
  PupilRecord pupil = KeyHolder(store, form, now);
  if (pupil.userNo != userNo) throw Refusal{-1, "로그인 정보가 사용자와 일치하지 않습니다."};
  return pupil;
}

// A fail's reason is one of the game's words ("fire", "off_road"): lower-case
// letters, digits and "_" only, so it can be shown and exported as it is.
bool IsReasonWord(std::string_view reason) {
  for (char c : reason)
    if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9') && c != '_') return false;
  return true;
}

} // namespace

PlatformApi::PlatformApi(PlatformStore& store, const PlatformOptions& options)
    : _store(store), _options(options), _signIns(store, "pupil", options.guest.loginId),
      _writes(store, "writes", options.writesPerKey), _rankings(store, "rankings", options.writesPerKey) {}

void PlatformApi::CountWrite(const Form& form, std::int64_t now) {
  if (!_writes.Take(Field(form, "uuid", kMaxKeyBytes), now))
    throw Refusal{-1, "기록을 너무 자주 보냈습니다. 잠시 뒤에 다시 보내 주세요."};
}

ApiAnswer PlatformApi::Handle(std::string_view path, const Form& form, std::string_view clientAddress,
                              std::string_view language) {
  using Handler = nlohmann::json (PlatformApi::*)(const Form&);
  static const std::map<std::string_view, Handler> handlers = {
      {"game/login", nullptr}, // needs the client's address too
      {"game/userInfo", &PlatformApi::UserInfo},
      {"game/over", &PlatformApi::PlayTimeReport},
      {"game/prog/save", &PlatformApi::LevelClearReport},
      {"game/prog/detail/save", &PlatformApi::SaveStarData},
      {"game/get/prog/detail", &PlatformApi::LoadStarData},
      {"game/attempt", &PlatformApi::AttemptReport},
      {"game/linkCode", &PlatformApi::IssueLinkCode},
      {"game/linkCode/redeem", &PlatformApi::RedeemLinkCode},
      {"game/rank", &PlatformApi::Ranking},
  };
  std::string fullPath = "/api/" + std::string(path);
  auto handler = handlers.find(path);
  if (handler == handlers.end())
    return {404, ErrorBody(404, fullPath, SayIn(language, "요청한 경로가 없습니다."), _options.now())};
  try {
    if (path == "game/login") return {200, SignIn(form, clientAddress)};
    return {200, (this->*handler->second)(form)};
  } catch (const Refusal& refusal) {
    return {200, Answer(refusal.code, SayIn(language, refusal.message), nullptr)};
  } catch (const DatabaseUnavailable& failure) {
    // Nothing was stored: the game keeps what it sent and tries again.
    _options.log("zarvo-platform: " + fullPath + " answered 503, the database is unavailable: " + failure.what());
    return {503, ErrorBody(503, fullPath, SayIn(language, "서버가 잠시 바쁩니다. 잠시 뒤에 다시 시도해 주세요."),
                           _options.now())};
  } catch (const std::exception& failure) {
    _options.log("zarvo-platform: " + fullPath + " failed: " + failure.what());
    return {500, ErrorBody(500, fullPath, SayIn(language, "서버 오류가 발생했습니다."), _options.now())};
  }
}

nlohmann::json PlatformApi::ErrorBody(int httpStatus, std::string_view path, std::string_view message,
                                      std::int64_t now) {
  nlohmann::json body = Answer(-1, message, nullptr);
  body["status"] = httpStatus;
  body["path"] = path;
  body["timestamp"] = UtcTimestamp(now);
  return body;
}

std::string PlatformApi::AnswerText(const nlohmann::json& body) {
  return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json PlatformApi::SignIn(const Form& form, std::string_view clientAddress) {
  CheckGame(form, "gameNo", -2);
  const std::string& loginId = Field(form, "loginId", kMaxLoginIdBytes);
  const std::string& password = Field(form, "loginPw", kMaxPasswordBytes);
  std::int64_t now = _options.now();
  if (std::int64_t wait = _signIns.Attempt(loginId, clientAddress, now)) throw Refusal{-1, TooManyTries(wait)};
  std::optional<std::string> key = _store.SignIn(loginId, password, now, now + _options.keyLifetimeSeconds);
  if (!key) {
    _signIns.Wrong(clientAddress, now);
    throw Refusal{-1, "아이디 또는 비밀번호가 올바르지 않습니다."};
  }
  _signIns.Right(loginId);
  return Success({{"uuid", *key}});
}

nlohmann::json PlatformApi::UserInfo(const Form& form) {
  CheckGame(form, "gameNo", -1);
  PupilRecord pupil = KeyHolder(_store, form, _options.now());
  const std::string& key = Field(form, "uuid", kMaxKeyBytes);
  nlohmann::json answer =
      Success({{"userNo", std::to_string(pupil.userNo)}, {"uuid", key}, {"isGuest", pupil.isGuest}});
  // The game asks "sign in as this pupil?" before it uses a key a link
  // handed over; a school's platform without the field gets the number.
  answer["data"]["loginId"] = pupil.loginId;
  // For the pupil's own page in the lobby; the guest has no grade to show.
  if (!pupil.isGuest) answer["data"]["grade"] = pupil.grade;
  LevelClear last = _store.LastLevelClear(pupil.userNo);
  answer["lastGrade"] = last.grade;
  answer["lastStage"] = last.stage;
  answer["lastLevel"] = last.level;
  // A class's own window comes before the school's.
  if (std::optional<ShutdownWindow> window = _store.PupilWindow(pupil.userNo)) {
    answer["startTime"] = window->startTime;
    answer["endTime"] = window->endTime;
  }
  return answer;
}

nlohmann::json PlatformApi::PlayTimeReport(const Form& form) {
  CheckGame(form, "gameNo", -1);
  std::int64_t now = _options.now();
  PupilRecord pupil = ReportingPupil(_store, form, now);
  CountWrite(form, now);
  _store.RecordPlayTime(pupil.userNo, now);
  return Success();
}

nlohmann::json PlatformApi::LevelClearReport(const Form& form) {
  CheckGame(form, "gameNo", -1);
  LevelClear clear;
  clear.grade = static_cast<int>(NumberField(form, "grade", kMaxGrade));
  clear.stage = static_cast<int>(NumberField(form, "stageNum", kStages, 1));
  clear.level = static_cast<int>(NumberField(form, "level", kLevelsPerStage, 1));
  std::int64_t now = _options.now();
  PupilRecord pupil = ReportingPupil(_store, form, now);
  CountWrite(form, now);
  _store.RecordLevelClear(pupil.userNo, clear, now);
  return Success();
}

nlohmann::json PlatformApi::SaveStarData(const Form& form) {
  CheckGame(form, "gameId", -1);
  std::optional<nlohmann::json> upload = ParseStarDocument(Field(form, "starData", kMaxStarDocumentBytes));
  if (!upload) throw Refusal{-1, "별 기록의 형식이 올바르지 않습니다."};
  std::int64_t now = _options.now();
  PupilRecord pupil = KeyHolder(_store, form, now);
  CountWrite(form, now);
  std::optional<nlohmann::json> merged = _store.MergeStarDocument(pupil.userNo, *upload, now);
  if (!merged) throw Refusal{kStarDocumentFull, "별 기록이 너무 커서 저장할 수 없습니다. 저장된 별은 그대로 있습니다."};
  return Success({{"progDetailContent", merged->dump()}});
}

nlohmann::json PlatformApi::LoadStarData(const Form& form) {
  CheckGame(form, "gameId", -1);
  PupilRecord pupil = KeyHolder(_store, form, _options.now());
  // The document travels as a text inside the JSON answer, so the game parses twice: first the
  // answer, then this field. StarDataManager refuses anything but a string here.
  return Success({{"progDetailContent", _store.StarDocument(pupil.userNo).dump()}});
}

// Ties share a rank (3, 3, 1 stars rank 1, 1, 3) and are listed by name.
nlohmann::json PlatformApi::Ranking(const Form& form) {
  CheckGame(form, "gameNo", -1);
  std::int64_t now = _options.now();
  PupilRecord pupil = KeyHolder(_store, form, now);
  if (pupil.isGuest) throw Refusal{-1, "게스트는 순위에 나오지 않아요."};
  if (!_rankings.Take(Field(form, "uuid", kMaxKeyBytes), now))
    throw Refusal{-1, "순위를 너무 자주 물었습니다. 잠시 뒤에 다시 열어 주세요."};
  std::vector<StarTotal> totals = _store.StarTotalsOfGrade(pupil.grade);
  std::sort(totals.begin(), totals.end(), [](const StarTotal& a, const StarTotal& b) {
    return a.stars != b.stars ? a.stars > b.stars : a.loginId < b.loginId;
  });
  nlohmann::json rows = nlohmann::json::array();
  std::size_t rank = 0;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    if (i == 0 || totals[i].stars != totals[i - 1].stars) rank = i + 1;
    if (i >= kRankingRows && totals[i].loginId != pupil.loginId) continue;
    rows.push_back({{"rank", rank}, {"name", totals[i].loginId}, {"stars", totals[i].stars}});
  }
  return Success({{"grade", pupil.grade}, {"pupils", std::move(rows)}});
}

nlohmann::json PlatformApi::AttemptReport(const Form& form) {
  CheckGame(form, "gameNo", -1);
  Attempt attempt;
  attempt.stage = static_cast<int>(NumberField(form, "stageNum", kStages, 1));
  attempt.level = static_cast<int>(NumberField(form, "level", kLevelsPerStage, 1));
  const std::string& result = Field(form, "result", 8);
  if (result != "clear" && result != "fail") throw Refusal{-1, "요청 값이 올바르지 않습니다: {0}", {"result"}};
  attempt.cleared = result == "clear";
  auto reason = form.find("reason");
  if (!attempt.cleared && reason != form.end()) {
    if (reason->second.size() > kMaxReasonBytes || !IsReasonWord(reason->second))
      throw Refusal{-1, "요청 값이 올바르지 않습니다: {0}", {"reason"}};
    attempt.reason = reason->second;
  }
  attempt.gameSeconds = NumberField(form, "seconds", kMaxAttemptSeconds);
  attempt.blockCount = NumberField(form, "blocks", kMaxAttemptBlocks);
  std::int64_t now = _options.now();
  PupilRecord pupil = ReportingPupil(_store, form, now);
  CountWrite(form, now);
  attempt.reportedAt = now;
  _store.RecordAttempt(pupil.userNo, attempt);
  return Success();
}

nlohmann::json PlatformApi::IssueLinkCode(const Form& form) {
  CheckGame(form, "gameNo", -1);
  std::int64_t now = _options.now();
  PupilRecord pupil = KeyHolder(_store, form, now);
  CountWrite(form, now);
  std::string code = _store.IssueLinkCode(pupil.userNo, now, now + _options.linkCodeLifetimeSeconds);
  return Success({{"code", code}, {"expiresIn", _options.linkCodeLifetimeSeconds}});
}

nlohmann::json PlatformApi::RedeemLinkCode(const Form& form) {
  CheckGame(form, "gameNo", -1);
  std::int64_t now = _options.now();
  std::optional<std::string> key =
      _store.RedeemLinkCode(Field(form, "code", kMaxKeyBytes), now, now + _options.keyLifetimeSeconds);
  if (!key) throw Refusal{-1, "로그인 링크가 만료되었거나 이미 쓰였습니다. 다시 로그인해 주세요."};
  return Success({{"uuid", *key}});
}

} // namespace ZarvoPlatform
