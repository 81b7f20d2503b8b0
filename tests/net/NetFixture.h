#pragma once
// A fresh world and session for the server layer's tests, a real platform
// stand-in on loopback (TestHttpServer), recording stand-ins for the sign-in
// panel and the common popup, and a listener that writes down each arrival
// of the user info as the lobby would hear it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "net/ICommonPopup.h"
#include "net/ILogInPanel.h"
#include "net/NetworkManager.h"
#include "session/ZvNetDataCenter.h"
#include "support/StepUntil.h"
#include "support/TestHttpServer.h"
#include "support/WorldFixture.h"

namespace ZarvoTest {

class RecordingLogInPanel : public Corvel::Behaviour, public ILogInPanel {
public:
  std::string loginId = "pupil01";
  std::string password = "s3cret-pw";
  std::vector<std::string> errors;
  int closed = 0;
  int opened = 0;
  int unreachable = 0;
  int slow = 0;

  std::string LoginIdText() const override { return loginId; }
  std::string PasswordText() const override { return password; }
  void ErrorPopup(const std::string& error) override { errors.push_back(error); }
  void ClosePanel() override {
    ++closed;
    Owner()->SetActive(false);
  }
  void OpenPanel() override {
    ++opened;
    Owner()->SetActive(true);
  }
  void ServerUnreachable() override { ++unreachable; }
  void ServerSlow() override { ++slow; }
};

// Ignores requests while it shows, like the game's popup.
class RecordingPopup : public Corvel::Behaviour, public ICommonPopup {
public:
  // Holds only the messages that opened. A request made while `showing` is true is dropped, not
  // queued, so a test must clear the flag before it can see another.
  std::vector<std::string> shown;
  bool showing = false;
  std::function<void()> confirm;

  void PopupOpen(PopupButtons, const std::string& msg, std::function<void()> confirmAction,
                 std::function<void()>) override {
    if (showing) return;
    showing = true;
    shown.push_back(msg);
    if (confirmAction) confirm = std::move(confirmAction);
  }
  void Close() { showing = false; }
  void ClosePopup() override { Close(); }
};

// Listens while its object is active, like the lobby window.
class UserInfoListener : public Corvel::Behaviour {
public:
  std::vector<std::string> arrivals;  // "last stage 3" or "no last stage"

  void OnEnable() override { NetworkManager::userInfoArrived.AddListener({this, &UserInfoListener::Arrived}); }
  void OnDisable() override { NetworkManager::userInfoArrived.RemoveListener({this, &UserInfoListener::Arrived}); }

private:
  void Arrived(std::optional<std::int32_t> lastStage) {
    arrivals.push_back(lastStage ? "last stage " + std::to_string(*lastStage) : "no last stage");
  }
};

// Pastes `data` and `extra` in as raw JSON, so `extra` must bring its own leading comma. Answer(1,
// "{}", ",\"lastStage\":3") gives {"code":1,"error":"","data":{},"lastStage":3}. Any code other
// than 1 carries an error text.
inline std::string Answer(int code, const std::string& data = "{}", const std::string& extra = "") {
  return "{\"code\":" + std::to_string(code) + ",\"error\":\"" + (code == 1 ? "" : "서버 오류") + "\",\"data\":" + data +
         extra + "}";
}

class NetFixture : public WorldFixture {
protected:
  NetFixture() {
    Corvel::Time::SetTimeScale(1);
    NetworkManager::ResetSession();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
    Configure(platform.BaseUrl());
  }
  // This body runs before `platform` and the base's world are destroyed, so the session is reset
  // while both still exist.
  ~NetFixture() override {
    Corvel::Time::SetTimeScale(1);
    NetworkManager::ResetSession();
    Halvorn::Zarvo::ZvNetDataCenter::ResetSession();
  }

  // The third and fourth values are the account a guest signs in with. Tests call this again
  // midway to switch to another address.
  static void Configure(const std::string& url) {
    NetworkManager::Configure({url, url + "/api/", "guest", "guest-pw-setting", ""});
  }

  // Steps until no transfer is out and the answers' follow-ups have started
  // and finished too.
  void Settle() {
    // An answer's handler may send a request of its own, as a pupil's sign-in does for the star
    // data. The three extra frames let it start, and the loop then waits for that one as well. A
    // failed ASSERT leaves only this helper, not the calling test.
    do {
      ASSERT_GE(StepUntil(*world, [] { return Corvel::Http::Pending() == 0; }), 0);
      Step(3);
    } while (Corvel::Http::Pending() > 0);
  }
  bool LogContains(const std::string& text) const { return log->Contains(text); }

  template <class T>
  T* Add(const char* name) {
    return Corvel::SceneObject::Create(name)->AddComponent<T>();
  }

  TestHttpServer platform;
};

} // namespace ZarvoTest
