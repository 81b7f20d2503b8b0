#pragma once
// The game's one link to the school platform: sign-in with an account or as
// a guest, the user info that completes it (raised as an event for the
// lobby), play-time reports every minute,
// level-clear reports, the star progress's requests, and the end of the game
// when the platform's daily shutdown window opens. The signed-in pupil is
// static state; the one persistent instance hosts the routines of every
// request, so they survive scene switches. Main thread only.
//
// Every request is a POST of a URL-encoded form to gameUrl + path and is
// tried up to 61 times, the waits growing as RetryRule.h says. After the last
// failed try the request's error action runs, if it has one; a sign-in or
// user-info request that never gets through lets the sign-in buttons work
// again and tells the panel. A sign-in also tells the panel after its first
// few failed tries, and a press meanwhile replaces the tries still running. The password and the sign-in key never reach
// the log.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/http/HttpTypes.h"
#include "engine/routine/Routine.h"
#include "net/PersistentSingleton.h"
#include "net/ShutdownWindow.h"

// Installation settings: the platform's address and the guest account.
struct NetworkSettings {
  std::string serverUrl;      // an https:// origin (http:// only to this machine)
  std::string testServerUrl;  // for TempGameConnect; ends in "/api/"
  std::string guestLoginId;
  std::string guestPassword;
  std::string caFile;         // a certificate authority to trust besides the system's
};

class NetworkManager : public PersistentSingleton<NetworkManager> {
public:
  using Action = std::function<void(const std::string&)>;
  using DownloadAction = std::function<void(const Corvel::HttpResponse&)>;

  static constexpr std::int32_t gameId = 18;

  static inline std::string serverUrl;
  static inline std::string gameUrl;
  static inline std::string userNo;
  static inline std::string uuid;
  // The key came from a link or a launcher, not from this game's sign-in:
  // the pupil is asked "sign in as NAME?" before it is used.
  static inline bool isHandedOverKey = false;
  // A one-time code a launcher's link carried, waiting to be traded for a
  // key when the sign-in panel appears.
  static inline std::string handedOverCode;
  static constexpr const char* kLinkCodeRefused = "로그인 링크를 쓸 수 없습니다. 아이디로 로그인해 주세요.";
  static constexpr const char* kSignInAsQuestion = " 계정으로 로그인할까요?";  // after the name
  static inline bool isLogin = false;
  // The pupil's login id and school grade from the user info, for the
  // pupil's own page; empty and 0 when the platform does not send them.
  static inline std::string userName;
  static inline std::int32_t userGrade = 0;
  static inline bool isLoginning = false;
  static inline bool isGuestLogin = false;
  // A user-info request is out: from Login until its answer or its last try.
  static inline bool isUserInfoPending = false;
  static inline LocalDateTime shutDownStartDateTime = LocalDateTime::MinValue();
  static inline LocalDateTime shutDownEndDateTime = LocalDateTime::MinValue();
  // The local clock the shutdown check reads; tests set their own.
  static inline std::function<LocalDateTime()> clock = &LocalDateTime::Now;
  // A user-info answer has signed the pupil in and written the session
  // record's stage: carries the pupil's last stage, or nothing when the
  // platform knows no last place. The lobby acts on it.
  static inline Corvel::Event<std::optional<std::int32_t>> userInfoArrived;

  static void Configure(const NetworkSettings& settings);
  static const NetworkSettings& Settings();
  // Signed out, no key, no window: a fresh session (tests, the runner).
  static void ResetSession();

  // ----- requests
  static Corvel::Routine GameConnect(std::string path, std::optional<Corvel::HttpForm> data, Action action,
                                     Action errorAction);
  // The retrying part: `errorCount` tries have failed already.
  static void StartGameConnect(std::string path, std::optional<Corvel::HttpForm> data, Action action,
                               Action errorAction, std::int32_t errorCount);
  static void TempGameConnect(std::string path, std::optional<Corvel::HttpForm> data, Action action,
                              Action errorAction);
  static void DownLoadConnect(std::string path, std::optional<Corvel::HttpForm> data, DownloadAction action,
                              Action errorAction);

  static void AndroidLogin(bool isGuest);
  static void Login();
  // Trades `handedOverCode` for a key; on success the key is handed over as
  // a launcher's key is (the pupil still says yes to its name).
  static void RedeemLinkCode();
  static void LogTime();
  static void QuitGame();
  static void StageClear(std::int32_t grade, std::int32_t stage, std::int32_t level);
  // One finished attempt, for the teacher's class page: the level, whether
  // it cleared, a fail's reason in the game's words ("fire"), the game
  // seconds it took and the blocks it used. Sent for a signed-in pupil only
  // (never the guest); a platform that answers 404 is asked no more.
  struct AttemptReport {
    std::int32_t stage = 0;
    std::int32_t level = 0;
    bool cleared = false;
    std::string reason;
    std::int64_t gameSeconds = 0;
    std::int64_t blockCount = 0;
  };
  static void ReportAttempt(const AttemptReport& report);
  static const std::string& GetServerURL() { return serverUrl; }

  // Starts `routine` on the persistent instance.
  static void Run(Corvel::Routine routine);
  // A POST of `form` to gameUrl + `path` as every request is made (the
  // installation's certificate authority trusted), for requests with rules
  // of their own.
  static Corvel::HttpRequest PostRequest(const std::string& path, const Corvel::HttpForm& form);

protected:
  void Update() override;
  void OnApplicationQuit() override;

private:
  // signInRun: the number of the sign-in these tries serve (0: none). A
  // sign-in replaced by a newer press stops trying and drops its answer.
  static Corvel::Routine Attempts(std::string url, std::string path, Corvel::HttpForm form, Action action,
                                  Action errorAction, std::int32_t errorCount, std::uint64_t signInRun = 0);
  static Corvel::Routine PlayTimeLoop();
  static void OnLogInAnswer(const std::string& body, bool isGuest);
  static void OnUserInfoAnswer(const std::string& body);
  static void OnLinkCodeAnswer(const std::string& body);
  static void AskToSignInAs(const std::string& body, const std::string& name);
  static void RefuseHandedOverKey();
  static void OnSignInUnreachable();
  static void OnSignInSlow();
  static void CheckShutdownWindow();
  static void QuitApplication();

  static inline bool _hasShutdownWindow = false;
  // The platform has no attempt route: the school's own may lack it.
  static inline bool _attemptRouteMissing = false;
  // Attempts go one after another, so the class page lists them in the
  // order they were played.
  static inline std::deque<Corvel::HttpForm> _attemptQueue;
  static inline bool _attemptSending = false;
  static Corvel::Routine SendAttempts();
  // The latest sign-in's number; older ones still trying are replaced.
  static inline std::uint64_t _signInRun = 0;
};
