#include "net/LogInPanel.h"

#include <cstddef>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/schedule/HLogger.h"
#include "net/AskFirst.h"
#include "net/CharacterClass.h"
#include "net/NetworkManager.h"

using Corvel::InputContentType;

namespace {

template <class Test>
bool AnyCharacter(std::string_view text, Test test) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (test(Corvel::DecodeUtf8(text, offset))) return true;
  }
  return false;
}

} // namespace

void LogInPanel::Awake() {
  if (auto* button = loginButton.Get()) button->onClick.AddListener({this, &LogInPanel::OnClickLogin});
  if (auto* button = guestButton.Get()) button->onClick.AddListener({this, &LogInPanel::OnClickGuest});
  if (auto* button = viewPassword.Get()) button->onClick.AddListener({this, &LogInPanel::OnClickViewPassword});
}

// Password first, then id, so no one sees a password beside an empty id.
void LogInPanel::OnEnable() {
  if (auto* field = passwordInput.Get()) field->SetText("");
  if (auto* field = idInput.Get()) field->SetText("");
}

void LogInPanel::Start() {
  if (!NetworkManager::uuid.empty()) ClosePanel();
}

// The server layer owns the in-flight flag; the panel follows it, so a
// sign-in started from elsewhere (the lobby's start) shows the wait too.
void LogInPanel::Update() {
  if (NetworkManager::isLoginning != _waitingShown) ShowWaiting(NetworkManager::isLoginning);
}

void LogInPanel::ShowWaiting(bool waiting) {
  _waitingShown = waiting;
  if (auto* object = waitingObject.Get()) object->SetActive(waiting);
  for (auto* button : {loginButton.Get(), guestButton.Get()}) {
    if (button) button->SetInteractable(!waiting);
  }
}

std::string LogInPanel::LoginIdText() const { return idInput ? idInput->GetText() : std::string(); }
std::string LogInPanel::PasswordText() const { return passwordInput ? passwordInput->GetText() : std::string(); }

void LogInPanel::ErrorPopup(const std::string& error) {
  if (auto* text = errorText.Get()) text->SetText(error);
  if (auto* object = errorObject.Get(); object && !object->ActiveSelf()) object->SetActive(true);
}

void LogInPanel::ClosePanel() { Owner()->SetActive(false); }
void LogInPanel::OpenPanel() { Owner()->SetActive(true); }

void LogInPanel::ServerUnreachable() {
  ShowWaiting(false);
  ErrorPopup(kUnreachableMessage);
}

void LogInPanel::ServerSlow() {
  ShowWaiting(false);
  ErrorPopup(kSlowMessage);
}

void LogInPanel::OnClickLogin() { SignIn(false); }
void LogInPanel::OnClickGuest() { SignIn(true); }
void LogInPanel::OnClickViewPassword() { ViewPassWord(isViewPW); }

// A new try clears the last one's error, so the pupil never reads an old
// refusal under the waiting line.
void LogInPanel::SignIn(bool isGuest) {
  if (NetworkManager::isLoginning) return;
  if (auto* object = errorObject.Get()) object->SetActive(false);
  NetworkManager::AndroidLogin(isGuest);
  ShowWaiting(NetworkManager::isLoginning);
}

void LogInPanel::ViewPassWord(bool isView) {
  Corvel::InputField* field = passwordInput.Get();
  if (!field || field->GetText().empty()) return;
  field->SetContentType(isView ? InputContentType::Password : InputContentType::Standard);
  if (auto* icon = viewPasswordIcon.Get()) icon->SetSprite(isView ? kEyePicture : kHidePicture);
  isViewPW = !isView;
}

void LogInPanel::GameExit() {
  AskFirst::Ask(AskFirst::kQuitGame, [] {
    Corvel::World& world = Corvel::World::Current();
    if (!world.IsQuitting()) world.Quit();
  });
}

bool LogInPanel::CheckString(bool number, bool space, bool specialCharacters, bool koreaLanguage,
                             const std::string& text, int min, int max) {
  const auto length = static_cast<long long>(Corvel::Utf8Length(text));
  const char* failure = nullptr;
  if (length < min || length > max) failure = "해당 문자는 너무 작습니다.(큽니다)";
  else if (!space && AnyCharacter(text, CharacterClass::IsWhiteSpace)) failure = "해당 문자는 공백을 포함하고 있습니다.";
  else if (!specialCharacters && ContainsSpecialCharacter(text)) failure = "특수문자는 사용할 수 없습니다.";
  else if (!number && AnyCharacter(text, CharacterClass::IsDigit)) failure = "숫자는 사용할 수 없습니다.";
  else if (!koreaLanguage && AnyCharacter(text, CharacterClass::IsOtherLetter)) failure = "한국어는 사용할 수 없습니다.";
  if (!failure) return true;
  Halvorn::HLogger::Write(failure);
  return false;
}

bool LogInPanel::ContainsSpecialCharacter(const std::string& input) {
  return AnyCharacter(input, [](char32_t c) { return !CharacterClass::IsLetterOrDigit(c) && !CharacterClass::IsWhiteSpace(c); });
}
