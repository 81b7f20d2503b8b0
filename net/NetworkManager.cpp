#include "net/NetworkManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/http/Http.h"
#include "engine/text/Translations.h"
#include "framework/schedule/HLogger.h"
#include "net/ApiAnswer.h"
#include "net/DeepLinkManager.h"
#include "net/ICommonPopup.h"
#include "net/ILogInPanel.h"
#include "net/RetryRule.h"
#include "net/StarDataManager.h"
#include "session/ZvNetDataCenter.h"

using Corvel::HttpForm;
using Corvel::HttpRequest;
using Corvel::HttpResponse;
using Halvorn::HLogger;

namespace {

// A function-local static is built on first use, so the settings exist even for a caller that runs
// during static initialisation.
NetworkSettings& SettingsRecord() {
  static NetworkSettings settings;
  return settings;
}

// By default only active objects are found. Answer handlers pass Yes for the sign-in panel, since
// it may have been closed by the time an answer arrives.
template <class T>
T* FindInScene(Corvel::IncludeInactive inactive = Corvel::IncludeInactive::No) {
  return Corvel::World::Current().FindObjectOfType<T>(inactive);
}

// Server answers are read inside a catch-all: what fails is logged and the
// rest of the handler is skipped; state set before the failing step stays.
template <class F>
void Handle(const char* operation, F&& handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    HLogger::WriteError("NetworkManager.{0}: {1}", operation, e.what());
  }
}

// "status" of an error body ({"timestamp", "status", "error", "path"}), or ""
// when the last answer was no such body.
std::string ErrorStatus(const HttpResponse& last) {
  try {
    return ApiAnswer::Text(ApiAnswer::Parse(last.body), "status");
  } catch (const std::exception&) {
    return "";
  }
}

HttpRequest PostTo(const std::string& url, const HttpForm& form) {
  HttpRequest request = HttpRequest::PostForm(url, form);
  request.caFile = SettingsRecord().caFile;
  // The server's messages come back in the language the pupil sees.
  request.headers.emplace_back("Accept-Language", Corvel::Translations::Language());
  return request;
}

std::string Number(std::int64_t value) { return std::to_string(value); }

} // namespace

void NetworkManager::Configure(const NetworkSettings& settings) {
  SettingsRecord() = settings;
  // All trailing slashes go, so gameUrl gets exactly one before "api": "host//" becomes "host",
  // then "host/api/".
  serverUrl = settings.serverUrl;
  while (!serverUrl.empty() && serverUrl.back() == '/') serverUrl.pop_back();
  gameUrl = serverUrl + "/api/";
}

const NetworkSettings& NetworkManager::Settings() { return SettingsRecord(); }

void NetworkManager::ResetSession() {
  userNo.clear();
  uuid.clear();
  isHandedOverKey = false;
  handedOverCode.clear();
  isLogin = false;
  userName.clear();
  userGrade = 0;
  isLoginning = false;
  isGuestLogin = false;
  isUserInfoPending = false;
  ++_signInRun;
  shutDownStartDateTime = LocalDateTime::MinValue();
  shutDownEndDateTime = LocalDateTime::MinValue();
  _hasShutdownWindow = false;
  _attemptRouteMissing = false;
  _attemptQueue.clear();
  _attemptSending = false;
  clock = &LocalDateTime::Now;
}

void NetworkManager::Run(Corvel::Routine routine) { Instance()->StartRoutine(std::move(routine)); }

HttpRequest NetworkManager::PostRequest(const std::string& path, const HttpForm& form) {
  return PostTo(gameUrl + path, form);
}

// ----- connection and retry

Corvel::Routine NetworkManager::GameConnect(std::string path, std::optional<HttpForm> data, Action action,
                                            Action errorAction) {
  // The parameters are taken by value because the routine outlives the call that made it;
  // references to a caller's strings would dangle during the waits.
  co_await Attempts(gameUrl, std::move(path), data.value_or(HttpForm{}), std::move(action), std::move(errorAction), 0);
}

// errorCount uses up tries in advance: 3 means waiting DelaySeconds(3) before the first send, with
// kMaxAttempts - 3 tries left.
void NetworkManager::StartGameConnect(std::string path, std::optional<HttpForm> data, Action action,
                                      Action errorAction, std::int32_t errorCount) {
  Run(Attempts(gameUrl, std::move(path), data.value_or(HttpForm{}), std::move(action), std::move(errorAction),
               errorCount));
}

// One routine for all tries of a request: try, and after a failure wait the
// retry rule's delay (real time, so a paused game still reports) and try
// again, until one goes through or kMaxAttempts have failed.
Corvel::Routine NetworkManager::Attempts(std::string url, std::string path, HttpForm form, Action action,
                                         Action errorAction, std::int32_t errorCount, std::uint64_t signInRun) {
  auto replaced = [signInRun] { return signInRun != 0 && signInRun != _signInRun; };
  HttpResponse last;
  for (std::int32_t failed = errorCount; failed < NetRetry::kMaxAttempts;) {
    if (failed > 0) co_await Corvel::WaitForSecondsRealtime(NetRetry::DelaySeconds(failed));
    if (replaced()) co_return;
    // After the first try every retry goes to the platform itself.
    const std::string target = (failed == 0 ? url : gameUrl) + path;
    HttpResponse response = co_await Corvel::Http::Send(PostTo(target, form));
    if (replaced()) co_return;
    if (response.Ok()) {
      if (action) action(response.body);
      co_return;
    }
    ++failed;
    HLogger::WriteWarning("NetworkManager.GameConnect {0}: try {1} of {2} failed: {3}", path, failed,
                          NetRetry::kMaxAttempts, response.error);
    if (signInRun != 0 && failed == NetRetry::kTellPupilAfterFailures) OnSignInSlow();
    last = std::move(response);
  }
  if (errorAction) errorAction(ErrorStatus(last));
}

void NetworkManager::TempGameConnect(std::string path, std::optional<HttpForm> data, Action action,
                                     Action errorAction) {
  // Only the first try goes to the test server; Attempts sends the retries to gameUrl.
  Run(Attempts(SettingsRecord().testServerUrl, std::move(path), data.value_or(HttpForm{}), std::move(action),
               std::move(errorAction), 0));
}

void NetworkManager::DownLoadConnect(std::string path, std::optional<HttpForm> data, DownloadAction action,
                                     Action /*errorAction: not used, as before*/) {
  // The lambda captures nothing on purpose. It is destroyed when DownLoadConnect returns while its
  // routine may still be waiting, so captures would dangle; parameters are copied into the
  // routine.
  auto once = [](std::string url, HttpForm form, DownloadAction onSuccess) -> Corvel::Routine {
    HttpResponse response = co_await Corvel::Http::Send(PostTo(url, form));
    // There is one try only, and a failed download calls nothing.
    if (response.Ok() && onSuccess) onSuccess(response);
  };
  Run(once(gameUrl + path, data.value_or(HttpForm{}), std::move(action)));
}

// ----- sign-in

void NetworkManager::AndroidLogin(bool isGuest) {
  if (isLoginning) return;
  isLoginning = true;
  ILogInPanel* panel = FindInScene<ILogInPanel>();
  if (!isGuest && !panel) {
    HLogger::WriteError("NetworkManager.AndroidLogin: no sign-in panel in the scene.");
    isLoginning = false;
    return;
  }
  const NetworkSettings& settings = SettingsRecord();
  HttpForm form{{"gameNo", Number(gameId)},
                {"loginId", isGuest ? settings.guestLoginId : panel->LoginIdText()},
                {"loginPw", isGuest ? settings.guestPassword : panel->PasswordText()}};
  Run(Attempts(gameUrl, "game/login", std::move(form), [isGuest](const std::string& body) { OnLogInAnswer(body, isGuest); },
               [](const std::string&) { OnSignInUnreachable(); }, 0, ++_signInRun));
}

void NetworkManager::OnLogInAnswer(const std::string& body, bool isGuest) {
  bool read = false;
  Handle("AndroidLogin", [&] {
    const nlohmann::json answer = ApiAnswer::Parse(body);
    ILogInPanel* panel = FindInScene<ILogInPanel>(Corvel::IncludeInactive::Yes);
    switch (ApiAnswer::Code(answer)) {
      case -2:
        if (auto* popup = FindInScene<ICommonPopup>()) {
          popup->PopupOpen(PopupButtons::ConfirmOnly, ApiAnswer::Error(answer), &QuitApplication, {});
        }
        break;
      case -1:
        if (panel) panel->ErrorPopup(ApiAnswer::Error(answer));
        isLoginning = false;
        break;
      case 1: {
        const nlohmann::json& data = ApiAnswer::Data(answer);
        if (!ApiAnswer::Has(data, "uuid")) throw std::runtime_error("the answer has no data.uuid");
        uuid = ApiAnswer::Text(data, "uuid");
        isHandedOverKey = false;
        if (panel) panel->ClosePanel();
        if (!isGuest) {
          if (auto* stars = StarDataManager::Instance()) stars->GetStarData();
        }
        break;
      }
      default:
        // Any other answer ({}, code 0, a code this game does not know yet)
        // is no sign-in either: the attempt ends here, with the server's
        // own words when it sent some.
        HLogger::WriteWarning("NetworkManager.AndroidLogin: the answer's code {0} is no sign-in.", ApiAnswer::Code(answer));
        if (ApiAnswer::Error(answer).empty()) return;
        if (panel) panel->ErrorPopup(ApiAnswer::Error(answer));
        isLoginning = false;
        break;
    }
    read = true;
  });
  // An answer that cannot be read (a maintenance page, a success without a
  // key, an unknown code without a message) is no sign-in: the buttons work
  // again, as after no answer at all.
  if (!read) OnSignInUnreachable();
}

void NetworkManager::Login() {
  HttpForm form{{"gameNo", Number(gameId)}, {"uuid", uuid}};
  // Set before Run, so the reset made by the answer or the last failure can only come afterwards.
  isUserInfoPending = true;
  Run(GameConnect("game/userInfo", std::move(form), &OnUserInfoAnswer, [](const std::string&) {
    isUserInfoPending = false;
    OnSignInUnreachable();
  }));
}

void NetworkManager::RedeemLinkCode() {
  if (handedOverCode.empty()) return;
  HttpForm form{{"gameNo", Number(gameId)}, {"code", handedOverCode}};
  // A code is good for one exchange: it is not sent twice.
  handedOverCode.clear();
  isLoginning = true;
  Run(GameConnect("game/linkCode/redeem", std::move(form), &OnLinkCodeAnswer,
                  [](const std::string&) { OnSignInUnreachable(); }));
}

void NetworkManager::OnLinkCodeAnswer(const std::string& body) {
  isLoginning = false;
  std::string key;
  std::string refusal = kLinkCodeRefused;
  Handle("RedeemLinkCode", [&] {
    const nlohmann::json answer = ApiAnswer::Parse(body);
    const nlohmann::json& data = ApiAnswer::Data(answer);
    if (ApiAnswer::Code(answer) == 1 && ApiAnswer::Has(data, "uuid")) key = ApiAnswer::Text(data, "uuid");
    else if (!ApiAnswer::Error(answer).empty()) refusal = ApiAnswer::Error(answer);
  });
  ILogInPanel* panel = FindInScene<ILogInPanel>(Corvel::IncludeInactive::Yes);
  if (!DeepLinkManager::IsSignInKey(key)) {
    HLogger::WriteWarning("NetworkManager.RedeemLinkCode: the link's code bought no key.");
    if (panel) panel->ErrorPopup(refusal);
    return;
  }
  uuid = key;
  isHandedOverKey = true;
  if (panel) panel->ClosePanel();
}

void NetworkManager::OnUserInfoAnswer(const std::string& body) {
  isUserInfoPending = false;
  Handle("Login", [&] {
    const nlohmann::json answer = ApiAnswer::Parse(body);
    const std::int32_t code = ApiAnswer::Code(answer);
    if (code == -1) {
      if (auto* popup = FindInScene<ICommonPopup>()) {
        popup->PopupOpen(PopupButtons::ConfirmOnly, ApiAnswer::Error(answer), &QuitApplication, {});
      }
      return;
    }
    if (code != 1) {
      // Without the user info the pupil is not signed in: the buttons work
      // again rather than waiting for an answer that will not come.
      HLogger::WriteWarning("NetworkManager.Login: the answer's code {0} is no user info.", code);
      OnSignInUnreachable();
      return;
    }
    const nlohmann::json& data = ApiAnswer::Data(answer);
    if (isHandedOverKey) {
      const std::string loginId = ApiAnswer::Text(data, "loginId");
      AskToSignInAs(body, loginId.empty() ? ApiAnswer::Text(data, "userNo") : loginId);
      return;
    }
    isLogin = true;
    userNo = ApiAnswer::Text(data, "userNo");
    userName = ApiAnswer::Text(data, "loginId");
    userGrade = static_cast<std::int32_t>(ApiAnswer::Integer(data, "grade"));
    if (ApiAnswer::Has(data, "uuid")) uuid = ApiAnswer::Text(data, "uuid");
    LogTime();
    isGuestLogin = data.is_object() && data.contains("isGuest") && data.at("isGuest").is_boolean() &&
                   data.at("isGuest").get<bool>();
    if (ApiAnswer::Has(answer, "endTime") && ApiAnswer::Has(answer, "startTime")) {
      const LocalDateTime today = clock();
      auto end = ShutdownWindow::AtTimeOfDay(today, ApiAnswer::Text(answer, "endTime"));
      auto start = ShutdownWindow::AtTimeOfDay(today, ApiAnswer::Text(answer, "startTime"));
      if (!end || !start) throw std::runtime_error("startTime or endTime does not match \"yyyy-MM-dd HH:mm\"");
      shutDownEndDateTime = *end;
      shutDownStartDateTime = *start;
      _hasShutdownWindow = true;
    }
    const auto lastGrade = ApiAnswer::Integer(answer, "lastGrade");
    const auto lastStage = ApiAnswer::Integer(answer, "lastStage");
    const auto lastLevel = ApiAnswer::Integer(answer, "lastLevel");
    std::optional<std::int32_t> lastPlace;
    if (lastGrade != 0 || lastStage != 0 || lastLevel != 0) lastPlace = static_cast<std::int32_t>(lastStage);
    Halvorn::Zarvo::ZvNetDataCenter::SetStage(lastPlace.value_or(0));
    userInfoArrived.Invoke(lastPlace);
    if (!isGuestLogin) {
      if (auto* stars = StarDataManager::Instance()) stars->GetStarData();
    }
  });
}

// Any link a child clicks could carry a stranger's key: the pupil sees whose
// it is and says yes before the game plays as them. No popup, no yes.
void NetworkManager::AskToSignInAs(const std::string& body, const std::string& name) {
  auto* popup = FindInScene<ICommonPopup>();
  if (!popup || name.empty()) {
    HLogger::WriteWarning("NetworkManager.Login: a handed-over key cannot be confirmed; it is dropped.");
    RefuseHandedOverKey();
    return;
  }
  popup->PopupOpen(
      PopupButtons::ConfirmAndCancel, name + Corvel::Tr(kSignInAsQuestion),
      [body] {
        if (auto* open = FindInScene<ICommonPopup>()) open->ClosePopup();
        isHandedOverKey = false;
        OnUserInfoAnswer(body);
      },
      [] {
        if (auto* open = FindInScene<ICommonPopup>()) open->ClosePopup();
        RefuseHandedOverKey();
      });
}

void NetworkManager::RefuseHandedOverKey() {
  uuid.clear();
  isHandedOverKey = false;
  isLoginning = false;
  if (auto* panel = FindInScene<ILogInPanel>(Corvel::IncludeInactive::Yes)) panel->OpenPanel();
}

// Every try failed: without this the buttons would stay dead until the game
// is restarted.
void NetworkManager::OnSignInUnreachable() {
  // The flag goes first: the panel's Update mirrors it and would show the waiting line again if it
  // were still set.
  isLoginning = false;
  if (auto* panel = FindInScene<ILogInPanel>(Corvel::IncludeInactive::Yes)) panel->ServerUnreachable();
}

// The first tries failed: the pupil hears it and may press again (which
// replaces these tries) or play as guest, while the tries go on.
void NetworkManager::OnSignInSlow() {
  isLoginning = false;
  if (auto* panel = FindInScene<ILogInPanel>(Corvel::IncludeInactive::Yes)) panel->ServerSlow();
}

// ----- play time and level clears

void NetworkManager::LogTime() { Run(PlayTimeLoop()); }

Corvel::Routine NetworkManager::PlayTimeLoop() {
  for (;;) {
    // Reports before waiting, so the first report leaves at sign-in and not a minute later.
    QuitGame();
    co_await Corvel::WaitForSeconds(60.0f);
  }
}

// Despite the name this ends nothing: it posts a play-time report, each minute from the loop and
// once more when the application quits.
void NetworkManager::QuitGame() {
  if (userNo.empty()) return;
  HttpForm form{{"userNo", userNo}, {"gameNo", Number(gameId)}, {"uuid", uuid}};
  Run(GameConnect("game/over", std::move(form),
                  [](const std::string& body) { Handle("QuitGame", [&] { (void)ApiAnswer::Code(ApiAnswer::Parse(body)); }); },
                  nullptr));
}

void NetworkManager::ReportAttempt(const AttemptReport& report) {
  if (_attemptRouteMissing || userNo.empty() || isGuestLogin) return;
  HttpForm form{{"userNo", userNo},
                {"gameNo", Number(gameId)},
                {"uuid", uuid},
                {"stageNum", Number(report.stage)},
                {"level", Number(report.level)},
                {"result", report.cleared ? "clear" : "fail"},
                {"reason", report.cleared ? std::string() : report.reason},
                {"seconds", Number(std::max<std::int64_t>(0, report.gameSeconds))},
                {"blocks", Number(std::max<std::int64_t>(0, report.blockCount))}};
  _attemptQueue.push_back(std::move(form));
  if (!_attemptSending) Run(SendAttempts());
}

// One try each: an attempt is a figure for the teacher, not a pupil's
// record, and a missing route must not cost a retry series per attempt.
Corvel::Routine NetworkManager::SendAttempts() {
  _attemptSending = true;
  while (!_attemptQueue.empty() && !_attemptRouteMissing) {
    HttpForm form = std::move(_attemptQueue.front());
    _attemptQueue.pop_front();
    HttpResponse response = co_await Corvel::Http::Send(PostTo(gameUrl + "game/attempt", form));
    if (response.status == 404) {
      _attemptRouteMissing = true;
      HLogger::WriteWarning("NetworkManager.ReportAttempt: the platform has no attempt route; no more are sent.");
    }
  }
  _attemptQueue.clear();
  _attemptSending = false;
}

void NetworkManager::StageClear(std::int32_t grade, std::int32_t stage, std::int32_t level) {
  // "uuid" proves the report comes from the pupil it names; a platform that
  // does not know the field ignores it.
  HttpForm form{{"userNo", userNo},          {"gameNo", Number(gameId)}, {"grade", Number(grade)},
                {"stageNum", Number(stage)}, {"level", Number(level)},   {"uuid", uuid}};
  // With no error action, a clear whose tries all fail is given up without a message to the pupil.
  Run(GameConnect("game/prog/save", std::move(form),
                  [](const std::string& body) {
                    Handle("StageClear", [&] { HLogger::Write("[StageClear] {0}", ApiAnswer::Parse(body).dump()); });
                  },
                  nullptr));
}

// ----- shutdown window

void NetworkManager::Update() {
  if (!IsDuplicate()) CheckShutdownWindow();
}

void NetworkManager::CheckShutdownWindow() {
  // Without times from the platform there is no window at all.
  if (!isLogin || !_hasShutdownWindow) return;
  if (!ShutdownWindow::IsOpen(shutDownStartDateTime, shutDownEndDateTime, clock())) return;
  if (auto* popup = FindInScene<ICommonPopup>()) {
    popup->PopupOpen(PopupButtons::ConfirmOnly, "종료시간이 되어 게임이 종료됩니다.", &QuitApplication, {});
  }
}

void NetworkManager::OnApplicationQuit() {
  // A duplicate shares the static session, so without this check it could report the same pupil a
  // second time.
  if (!IsDuplicate()) QuitGame();
}

void NetworkManager::QuitApplication() {
  Corvel::World& world = Corvel::World::Current();
  // Confirm leaves the popup open and can be pressed again; the check keeps a second press from
  // calling Quit twice.
  if (!world.IsQuitting()) world.Quit();
}
