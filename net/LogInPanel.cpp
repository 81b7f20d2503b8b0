/*
 * Runs the sign-in form: clicks and key presses become calls on NetworkManager, and its answers
 * are shown. Both sign-in buttons, and Return in a field, end in SignIn, which checks the fields
 * and starts AndroidLogin; the outcome returns through the ILogInPanel methods. The wait state is
 * shared through NetworkManager::isLoginning, which Update compares with _waitingShown. TabOrder
 * is the one list of keyboard stops, used by HandleKeys here and by LogInPanelFocus. Awake has to
 * run first, since it adds the listeners and the focus rings.
 */
#include "net/LogInPanel.h"

#include <cstddef>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "framework/schedule/HLogger.h"
#include "framework/window/HLanguageSwitch.h"
#include "net/AskFirst.h"
#include "net/CharacterClass.h"
#include "net/LogInPanelFocus.h"
#include "net/NetworkManager.h"

using Corvel::InputContentType;

namespace {

// The loop has no step of its own: DecodeUtf8 has to move offset past the character it returns.
// For "a한" offset goes 0, 1, 4 and the loop ends; empty text gives false.
template <class Test>
bool AnyCharacter(std::string_view text, Test test) {
  for (std::size_t offset = 0; offset < text.size();) {
    if (test(Corvel::DecodeUtf8(text, offset))) return true;
  }
  return false;
}

} // namespace

void LogInPanel::Awake() {
  for (Corvel::Button* button : {loginButton.Get(), guestButton.Get(), viewPassword.Get()}) {
    if (!button) continue;
    auto* ring = button->Owner()->AddComponent<Corvel::Outline>();
    ring->SetEffectColor(Corvel::Color{0.106f, 0.137f, 0.22f, 1.0f});
    ring->SetEffectDistance({6, 6});
    ring->SetUseGraphicAlpha(false);
    ring->SetEnabled(false);
  }
  if (auto* button = loginButton.Get()) button->onClick.AddListener({this, &LogInPanel::OnClickLogin});
  if (auto* button = guestButton.Get()) button->onClick.AddListener({this, &LogInPanel::OnClickGuest});
  if (auto* button = viewPassword.Get()) button->onClick.AddListener({this, &LogInPanel::OnClickViewPassword});
  // A pupil who cannot read Korean must find English before signing in.
  if (!GetComponent<Halvorn::HLanguageSwitch>()) Owner()->AddComponent<Halvorn::HLanguageSwitch>();
  // A popup in the keyboard's Tab order whose Tab and Enter are the panel's own.
  auto* focus = Owner()->AddComponent<LogInPanelFocus>();
  focus->panel = this;
  focus->order = kFocusOrder;
}

// Password first, then id, so no one sees a password beside an empty id.
void LogInPanel::OnEnable() {
  if (auto* field = passwordInput.Get()) field->SetText("");
  if (auto* field = idInput.Get()) field->SetText("");
}

void LogInPanel::Start() {
  // A key already in place wins over a link code: the panel closes and RedeemLinkCode is not
  // reached. Otherwise a waiting code is sent and isLoginning set, so Update shows the wait.
  if (!NetworkManager::uuid.empty()) return ClosePanel();
  NetworkManager::RedeemLinkCode();
  FocusFirstField();
}

// The server layer owns the in-flight flag; the panel follows it, so a
// sign-in started from elsewhere (the lobby's start) shows the wait too.
void LogInPanel::Update() {
  if (NetworkManager::isLoginning != _waitingShown) ShowWaiting(NetworkManager::isLoginning);
  HandleKeys();
  MarkFocus();
}

void LogInPanel::MarkFocus() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  Corvel::SceneObject* selected = events ? events->CurrentSelectedObject() : nullptr;
  for (Corvel::Button* button : {loginButton.Get(), guestButton.Get(), viewPassword.Get()}) {
    Corvel::Outline* ring = button ? button->Owner()->GetComponent<Corvel::Outline>() : nullptr;
    if (ring) ring->SetEnabled(button->Owner() == selected);
  }
}

// ----- the keyboard

std::vector<Corvel::Selectable*> LogInPanel::TabOrder() const {
  // Hidden and disabled parts stay in the list, and the callers filter them. HandleKeys needs
  // that: when ShowWaiting disables the focused sign-in button, its place must still be found for
  // Tab to move on. Unassigned parts are skipped, so positions hold only within the returned list.
  std::vector<Corvel::Selectable*> order;
  for (Corvel::Selectable* s : {static_cast<Corvel::Selectable*>(idInput.Get()),
                                static_cast<Corvel::Selectable*>(passwordInput.Get()),
                                static_cast<Corvel::Selectable*>(viewPassword.Get()),
                                static_cast<Corvel::Selectable*>(loginButton.Get()),
                                static_cast<Corvel::Selectable*>(guestButton.Get())}) {
    if (s) order.push_back(s);
  }
  // After the form: the panel's close button, then the language button.
  if (Corvel::Transform* exit = GetTransform()->Find("Panel/Exit")) {
    if (auto* button = exit->Owner()->GetComponent<Corvel::Button>()) order.push_back(button);
  }
  if (auto* language = GetComponent<Halvorn::HLanguageSwitch>(); language && language->SwitchButton()) {
    order.push_back(language->SwitchButton());
  }
  return order;
}

void LogInPanel::FocusFirstField() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  if (events && idInput && !events->CurrentSelectedObject()) events->SetSelectedGameObject(idInput->Owner());
}

// Keys count only while the focus is on one of the panel's own parts, so a
// Tab or a Return meant for another screen does nothing here. The field a
// Return ends keeps the selection, so the Return is seen here in whichever
// order the event system and the panel run.
void LogInPanel::HandleKeys() {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  if (!events) return;
  const std::vector<Corvel::Selectable*> order = TabOrder();
  Corvel::SceneObject* selected = events->CurrentSelectedObject();
  std::size_t at = order.size();
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i]->Owner() == selected) at = i;
  }
  if (at == order.size()) return;
  using Corvel::Input;
  using Corvel::KeyCode;
  if (Input::GetKeyDown(KeyCode::Tab)) {
    const bool back = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    // Stops short of a full round: if no other part can take the focus, it stays where it is.
    for (std::size_t step = 1; step < order.size(); ++step) {
      // The size is added before subtracting because the values are unsigned: with 7 parts,
      // Shift+Tab from 0 gives (0 + 7 - 1) % 7 = 6, and Tab from 6 gives (6 + 1) % 7 = 0.
      const std::size_t next = back ? (at + order.size() - step) % order.size() : (at + step) % order.size();
      if (order[next]->Owner()->ActiveInHierarchy() && order[next]->IsInteractable()) {
        events->SetSelectedGameObject(order[next]->Owner());
        return;
      }
    }
    return;
  }
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
    if (auto* button = dynamic_cast<Corvel::Button*>(order[at])) return button->Press();
    // In a field, Return stands for the sign-in button, and only while that is interactable, so it
    // does nothing during a wait.
    if (auto* button = loginButton.Get(); button && button->IsInteractable()) button->Press();
  }
}

void LogInPanel::ShowWaiting(bool waiting) {
  // Recorded here so that Update does not repeat a direct call from SignIn or ServerSlow. The eye
  // button is left out below and keeps working during the wait.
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

// Once deactivated, the panel is found only by searches with IncludeInactive::Yes, which
// NetworkManager uses to reach OpenPanel.
void LogInPanel::ClosePanel() { Owner()->SetActive(false); }
void LogInPanel::OpenPanel() { Owner()->SetActive(true); }

void LogInPanel::ServerUnreachable() {
  // NetworkManager clears isLoginning before it calls this or ServerSlow; with the flag still set,
  // the next Update would bring the waiting line back and disable the buttons.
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
  // After ServerSlow the flag is false while tries still run, so a new press gets through;
  // AndroidLogin then raises _signInRun, which ends the older tries.
  if (NetworkManager::isLoginning) return;
  if (auto* object = errorObject.Get()) object->SetActive(false);
  if (const char* missing = isGuest ? nullptr : MissingFieldMessage()) {
    ErrorPopup(missing);
    Corvel::InputField* empty = LoginIdText().empty() ? idInput.Get() : passwordInput.Get();
    if (auto* events = Corvel::EventSystem::Current(); events && empty) events->SetSelectedGameObject(empty->Owner());
    return;
  }
  NetworkManager::AndroidLogin(isGuest);
  // Reads the flag instead of passing true, because AndroidLogin clears it again when it cannot
  // start.
  ShowWaiting(NetworkManager::isLoginning);
}

const char* LogInPanel::MissingFieldMessage() const {
  const bool noId = LoginIdText().empty();
  const bool noPassword = PasswordText().empty();
  if (noId && noPassword) return kNothingTypedMessage;
  if (noId) return kNoIdMessage;
  if (noPassword) return kNoPasswordMessage;
  return nullptr;
}

// isView is the state being left. The first press passes false: the text becomes plain, the button
// orange and isViewPW true; the second passes true and masks it again. With an empty field nothing
// changes, the flag included.
void LogInPanel::ViewPassWord(bool isView) {
  Corvel::InputField* field = passwordInput.Get();
  if (!field || field->GetText().empty()) return;
  field->SetContentType(isView ? InputContentType::Password : InputContentType::Standard);
  if (auto* icon = viewPasswordIcon.Get()) icon->SetSprite(kEyePicture);
  if (auto* button = viewPassword.Get()) {
    if (auto* face = dynamic_cast<Corvel::Image*>(button->TargetGraphic())) {
      face->SetSprite(isView ? kViewOffPicture : kViewOnPicture);
    }
  }
  isViewPW = !isView;
}

void LogInPanel::GameExit() {
  // The world is looked up when the action runs, not captured while asking.
  AskFirst::Ask(AskFirst::kQuitGame, [] {
    Corvel::World& world = Corvel::World::Current();
    if (!world.IsQuitting()) world.Quit();
  });
}

// The checks run in order and only the first failure is logged: "a 1" with spaces and digits both
// disallowed reports the space. Length counts characters, not bytes, so three Hangul syllables
// count as 3 although UTF-8 stores them in 9 bytes.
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

// White space is excluded here so that CheckString's space flag alone decides about it.
bool LogInPanel::ContainsSpecialCharacter(const std::string& input) {
  return AnyCharacter(input, [](char32_t c) { return !CharacterClass::IsLetterOrDigit(c) && !CharacterClass::IsWhiteSpace(c); });
}
