#pragma once
// The sign-in panel: the pupil's id and password, a sign-in button, a guest
// button, a show-password toggle and an error line. The buttons hand over to
// NetworkManager::AndroidLogin; the panel shows a waiting line while the
// server's first tries run (the buttons rest meanwhile), the server's refusal
// as the error line, a message once the first few tries have failed (the
// buttons work again while more tries go on: a new press replaces them), and
// once every try has failed a message that asks the pupil to try again. A pupil whose key a
// launcher handed over is signed in already: the panel then stays closed.
// The fields are sent as typed; an empty one is not sent but named on the
// error line. The text checks are offered for other forms.
//
// The keyboard: the id field has the focus when the panel opens; Tab and
// Shift+Tab go round the id, the password, the eye, sign-in and guest, so
// the password is typed where it is masked; Return in a field signs in, on
// a button presses it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "net/ILogInPanel.h"

namespace Corvel {
class Button;
class Image;
class InputField;
class SceneObject;
class Selectable;
class Text;
} // namespace Corvel

class LogInPanel : public Corvel::Behaviour, public ILogInPanel {
public:
  // Shown when every try to reach the platform has failed.
  static constexpr const char* kUnreachableMessage = "서버에 연결할 수 없습니다. 잠시 후 다시 시도해 주세요.";
  // Shown after the first failed tries, while more go on.
  static constexpr const char* kSlowMessage =
      "서버 연결이 늦어지고 있습니다. 계속 시도하는 중입니다. 다시 누르거나 손님으로 시작할 수 있습니다.";
  static constexpr const char* kNoIdMessage = "아이디를 입력해 주세요.";
  static constexpr const char* kNoPasswordMessage = "비밀번호를 입력해 주세요.";
  static constexpr const char* kNothingTypedMessage = "아이디와 비밀번호를 입력해 주세요.";
  // The eye stays an eye; its button is lit while the password shows.
  static constexpr const char* kEyePicture = "05. Gui/Pictures/Icon_Eye";
  static constexpr const char* kViewOffPicture = "05. Gui/Pictures/Button_Blue";
  static constexpr const char* kViewOnPicture = "05. Gui/Pictures/Button_Orange";
  // Its place in the keyboard's Tab order, with the lobby's popups.
  static constexpr int kFocusOrder = 100;

  Corvel::Ref<Corvel::InputField> idInput;
  Corvel::Ref<Corvel::InputField> passwordInput;
  Corvel::Ref<Corvel::Text> errorText;
  Corvel::Ref<Corvel::SceneObject> errorObject;
  Corvel::Ref<Corvel::Button> loginButton;
  Corvel::Ref<Corvel::Button> guestButton;
  Corvel::Ref<Corvel::Button> viewPassword;
  // The toggle's eye, the same picture whether the password shows or not.
  Corvel::Ref<Corvel::Image> viewPasswordIcon;
  // Shown while a sign-in is on its way ("접속 중").
  Corvel::Ref<Corvel::SceneObject> waitingObject;
  bool isViewPW = false;

  // ----- ILogInPanel
  std::string LoginIdText() const override;
  std::string PasswordText() const override;
  void ErrorPopup(const std::string& error) override;
  void ClosePanel() override;
  void OpenPanel() override;
  void ServerUnreachable() override;
  void ServerSlow() override;

  // The fields and buttons Tab goes round, in order.
  std::vector<Corvel::Selectable*> TabOrder() const;

  void ViewPassWord(bool isView);
  void GameExit();

  // The buttons' actions.
  void OnClickLogin();
  void OnClickGuest();
  void OnClickViewPassword();

  // Text checks: the flags say what is allowed; the first failing check
  // logs its message and makes the result false.
  static bool CheckString(bool number, bool space, bool specialCharacters, bool koreaLanguage, const std::string& text,
                          int min, int max);
  // Any character that is neither a letter, a digit nor white space.
  static bool ContainsSpecialCharacter(const std::string& input);

protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

private:
  void SignIn(bool isGuest);
  // The error line's words for empty fields, or null when both are typed.
  const char* MissingFieldMessage() const;
  void FocusFirstField();
  void HandleKeys();
  // A button the keyboard has reached wears a dark outline; a field shows
  // its caret instead.
  void MarkFocus();
  void ShowWaiting(bool waiting);
  bool _waitingShown = false;
};
