#pragma once
// The teacher's dashboard under /teacher/: its pages, and the JSON routes
// they call. A teacher signs in with a password (argon2id, as pupils do)
// and gets a session cookie kept only as a digest, good for one school day;
// every state-changing request carries the session's CSRF token in the
// X-CSRF-Token header; a teacher sees and changes only their own classes
// and the pupils in them. The HTTP layer (PlatformServer) only moves text.
//
//   GET  ""  "app.js"  "style.css"     the page (static, in the binary)
//   GET  texts.json                            -> every language's texts of the page
//   POST api/sign-in      login, password     -> csrf, and the cookie
//   POST api/sign-out
//   GET  api/me                                -> login, csrf, classes
//   GET  api/class        name                 -> the class page's table
//   GET  api/pupil        login                -> the pupil's attempts
//   GET  api/export       class                -> the class's progress as CSV
//   POST api/pupils       class, csv           -> the added pupils and their passwords, once
//   POST api/reset-password  login             -> a new password, once
//   POST api/revoke-keys  login
//   POST api/play-window  class, start, end (or off)
#include "server/PlatformApi.h"
#include "server/PlatformOptions.h"
#include "server/PlatformStore.h"
#include "server/SignInLimiter.h"

#include <string>
#include <utility>
#include <vector>

namespace ZarvoPlatform {

inline constexpr std::string_view kTeacherPrefix = "/teacher/";
inline constexpr const char* kTeacherCookie = "zarvo_teacher";
// A school day and the evening's marking.
inline constexpr std::int64_t kTeacherSessionSeconds = 10 * 60 * 60;

struct DashboardRequest {
  std::string method; // "GET" or "POST"
  std::string path;   // what follows "/teacher/"
  Form form;          // the body's form for a POST, the query's for a GET
  std::string cookie; // the session cookie's value, if sent
  std::string csrfToken;
  std::string clientAddress;
  std::string language = "ko"; // what the messages are in, from Accept-Language
};

struct DashboardAnswer {
  int status = 200;
  std::string contentType = "application/json; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

class TeacherDashboard {
public:
  TeacherDashboard(PlatformStore& store, const PlatformOptions& options);

  // Never throws.
  DashboardAnswer Handle(const DashboardRequest& request);

private:
  DashboardAnswer Route(const DashboardRequest& request);
  DashboardAnswer SignIn(const DashboardRequest& request);
  DashboardAnswer Me(const TeacherSession& session);
  DashboardAnswer ClassPage(const TeacherSession& session, const Form& form);
  DashboardAnswer PupilPage(const TeacherSession& session, const Form& form);
  DashboardAnswer Export(const TeacherSession& session, const Form& form);
  DashboardAnswer AddPupils(const TeacherSession& session, const Form& form);
  DashboardAnswer ResetPassword(const TeacherSession& session, const Form& form);
  DashboardAnswer RevokeKeys(const TeacherSession& session, const Form& form);
  DashboardAnswer PlayWindow(const TeacherSession& session, const Form& form);
  std::string SessionCookie(const std::string& value, std::int64_t maxAge) const;

  PlatformStore& _store;
  const PlatformOptions& _options;
  SignInLimiter _signIns;
};

} // namespace ZarvoPlatform
