#pragma once
// What the server session needs of the sign-in panel: the typed id and
// password, the error line, and hiding the panel once a key has arrived.
// The panel is a component of the open scene; NetworkManager finds it there.
#include <string>

class ILogInPanel {
public:
  virtual ~ILogInPanel() = default;

  virtual std::string LoginIdText() const = 0;
  virtual std::string PasswordText() const = 0;
  // The server refused the id or password with this message.
  virtual void ErrorPopup(const std::string& error) = 0;
  // The sign-in went through: the panel's object is deactivated.
  virtual void ClosePanel() = 0;
  // The pupil said no to a handed-over key: the panel shows again.
  virtual void OpenPanel() = 0;
  // Every try to reach the server failed, or its answer could not be read;
  // the buttons work again.
  virtual void ServerUnreachable() = 0;
  // The first tries failed and more are on their way; the buttons work
  // again, so the pupil may press again or play as guest meanwhile.
  virtual void ServerSlow() = 0;
};
