// The sign-in panel as it ships, pressed with the pointer against the real
// bundled server: the guest, a pupil's account, a wrong password, a server
// that is down (the waiting line while the tries run, then the message and a
// second try that goes through), and the show-password toggle.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/window/HLanguageSwitch.h"
#include "net/SignInFixture.h"
#include "server/PlatformStore.h"

namespace {

using Corvel::InputContentType;

class LogInPanelTest : public ZarvoTest::SignInFixture {
protected:
  LogInPanelTest() {
    EXPECT_NE(panel, nullptr);
    EXPECT_EQ(server->Store().AddPupil("mina", 3, "dino-egg-7"), ZarvoPlatform::AddPupilResult::Added);
  }
  void Fill(const std::string& id, const std::string& password) {
    Type(panel->idInput->Owner(), id);
    Type(panel->passwordInput->Owner(), password);
  }
  bool Shows(const Corvel::Ref<Corvel::SceneObject>& object) const { return object->ActiveInHierarchy(); }
  // A key pressed in one frame and let go in the next, Shift held around it
  // when asked.
  void PressKey(Corvel::KeyCode key, bool shift = false) {
    if (shift) Corvel::Input::QueueKey(Corvel::KeyCode::LeftShift, true);
    Corvel::Input::QueueKey(key, true);
    Step();
    Corvel::Input::QueueKey(key, false);
    if (shift) Corvel::Input::QueueKey(Corvel::KeyCode::LeftShift, false);
    Step();
  }
  // Typed into whatever has the focus.
  void TypeKeys(const std::string& text) {
    Corvel::Input::QueueText(text);
    Step();
  }
};

TEST_F(LogInPanelTest, TheGuestButtonSignsInAndClosesThePanel) {
  ClickOn(panel->guestButton->Owner());
  // Has to be read before Settle, because the answer closes the panel and nothing on it would show
  // afterwards.
  EXPECT_TRUE(Shows(panel->waitingObject));
  Settle();
  EXPECT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(panel->Owner()->ActiveSelf());
}

TEST_F(LogInPanelTest, APupilSignsInWithTheTypedIdAndPassword) {
  Fill("mina", "dino-egg-7");
  EXPECT_EQ(panel->LoginIdText(), "mina");
  ClickOn(panel->loginButton->Owner());
  Settle();
  ASSERT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(panel->Owner()->ActiveSelf());
  // The key is the pupil's: the user info it brings names her.
  NetworkManager::Login();
  Settle();
  // The login button only fetched the key. These fields are filled by the second request,
  // NetworkManager::Login, once its answer has arrived.
  EXPECT_TRUE(NetworkManager::isLogin);
  EXPECT_FALSE(NetworkManager::isGuestLogin);
  // The session keeps the number as text while the store keeps it as an integer, hence the
  // conversion.
  EXPECT_EQ(NetworkManager::userNo, std::to_string(server->Store().FindPupil("mina")->userNo));
}

TEST_F(LogInPanelTest, AWrongPasswordShowsTheServersMessageAndLetsThePupilTryAgain) {
  Fill("mina", "wrong");
  ClickOn(panel->loginButton->Owner());
  Settle();
  EXPECT_TRUE(NetworkManager::uuid.empty());
  EXPECT_TRUE(panel->Owner()->ActiveSelf());
  ASSERT_TRUE(Shows(panel->errorObject));
  EXPECT_FALSE(panel->errorText->GetText().empty());
  EXPECT_FALSE(Shows(panel->waitingObject));
  EXPECT_TRUE(panel->loginButton->Interactable());

  // The second press clears the old refusal and goes through.
  Type(panel->passwordInput->Owner(), "");
  panel->passwordInput->SetText("dino-egg-7");
  ClickOn(panel->loginButton->Owner());
  // Checked before Settle, so it is the press itself that must hide the old message and not the
  // answer to it.
  EXPECT_FALSE(Shows(panel->errorObject));
  Settle();
  EXPECT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(LogContains("dino-egg-7"));
}

TEST_F(LogInPanelTest, AServerThatIsDownShowsTheWaitThenAMessageAndTheNextTryWorks) {
  Configure(ZarvoTest::RefusingUrl());
  ClickOn(panel->guestButton->Owner());
  EXPECT_TRUE(Shows(panel->waitingObject));
  EXPECT_FALSE(panel->loginButton->Interactable());
  EXPECT_FALSE(panel->guestButton->Interactable());
  // A press while the tries run sends nothing more.
  ClickOn(panel->guestButton->Owner());

  // After three failed tries the pupil hears it and the buttons work again,
  // while the tries go on.
  ASSERT_GE(ZarvoTest::StepUntil(*world, [] { return !NetworkManager::isLoginning; }, std::chrono::seconds(60)), 0);
  Step();
  EXPECT_TRUE(LogContains("try 3 of 61 failed"));
  EXPECT_FALSE(LogContains("try 4 of 61"));
  EXPECT_FALSE(Shows(panel->waitingObject));
  ASSERT_TRUE(Shows(panel->errorObject));
  EXPECT_EQ(panel->errorText->GetText(),
            "서버 연결이 늦어지고 있습니다. 계속 시도하는 중입니다. 다시 누르거나 손님으로 시작할 수 있습니다.");
  EXPECT_TRUE(panel->guestButton->Interactable());
  EXPECT_TRUE(panel->loginButton->Interactable());

  ASSERT_GE(ZarvoTest::StepUntil(*world, [&] { return LogContains("try 61 of 61 failed"); }, std::chrono::seconds(60)), 0);
  Step();
  EXPECT_FALSE(Shows(panel->waitingObject));
  ASSERT_TRUE(Shows(panel->errorObject));
  EXPECT_EQ(panel->errorText->GetText(), "서버에 연결할 수 없습니다. 잠시 후 다시 시도해 주세요.");
  EXPECT_TRUE(panel->guestButton->Interactable());
  EXPECT_FALSE(LogContains("try 62"));

  Configure(server->BaseUrl());
  ClickOn(panel->guestButton->Owner());
  Settle();
  EXPECT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(panel->Owner()->ActiveSelf());
}

// A server of the wrong shape answers, and the panel must not wait forever.
TEST_F(LogInPanelTest, AnAnswerThatIsNoSignInEndsTheWaitWithAMessage) {
  Configure(platform.BaseUrl());
  struct Case { const char* body; const char* shown; };
  const Case cases[] = {
      {"{}", "서버에 연결할 수 없습니다. 잠시 후 다시 시도해 주세요."},
      {R"({"code":0})", "서버에 연결할 수 없습니다. 잠시 후 다시 시도해 주세요."},
      {R"({"code":-9,"error":"잠시 후 다시 로그인해 주세요."})", "잠시 후 다시 로그인해 주세요."},
  };
  for (const auto& c : cases) {
    platform.On("/api/game/login", [body = std::string(c.body)](const ZarvoTest::RecordedRequest&) {
      return ZarvoTest::TestReply{200, body};
    });
    // The answer may come within the click's own frames: only the end is
    // checked.
    ClickOn(panel->guestButton->Owner());
    Settle();
    EXPECT_FALSE(NetworkManager::isLoginning) << c.body;
    EXPECT_FALSE(Shows(panel->waitingObject)) << c.body;
    EXPECT_TRUE(panel->guestButton->Interactable()) << c.body;
    EXPECT_TRUE(panel->loginButton->Interactable()) << c.body;
    ASSERT_TRUE(Shows(panel->errorObject)) << c.body;
    EXPECT_EQ(panel->errorText->GetText(), c.shown);
  }
  EXPECT_EQ(platform.Hits("/api/game/login"), 3);
}

TEST_F(LogInPanelTest, TheEyeShowsAndMasksATypedPasswordAndIgnoresAnEmptyOne) {
  Corvel::InputField& field = *panel->passwordInput;
  ClickOn(panel->viewPassword->Owner());
  EXPECT_EQ(field.ContentType(), InputContentType::Password);
  EXPECT_FALSE(panel->isViewPW);

  Type(field.Owner(), "abc");
  EXPECT_EQ(field.TextComponent()->GetText(), "***");
  ClickOn(panel->viewPassword->Owner());
  EXPECT_EQ(field.ContentType(), InputContentType::Standard);
  EXPECT_EQ(field.TextComponent()->GetText(), "abc");
  // The eye keeps its look; its button is lit while the password shows.
  auto* face = dynamic_cast<Corvel::Image*>(panel->viewPassword->TargetGraphic());
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(panel->viewPasswordIcon->Sprite(), "05. Gui/Pictures/Icon_Eye");
  EXPECT_EQ(face->Sprite(), "05. Gui/Pictures/Button_Orange");
  ClickOn(panel->viewPassword->Owner());
  EXPECT_EQ(field.ContentType(), InputContentType::Password);
  EXPECT_EQ(field.TextComponent()->GetText(), "***");
  EXPECT_EQ(panel->viewPasswordIcon->Sprite(), "05. Gui/Pictures/Icon_Eye");
  EXPECT_EQ(face->Sprite(), "05. Gui/Pictures/Button_Blue");
}

// No frame runs between switching off and on again, so the fields must be emptied by the
// activation change itself and not by a later update.
TEST_F(LogInPanelTest, ShowingThePanelAgainEmptiesBothFields) {
  Fill("mina", "dino-egg-7");
  panel->Owner()->SetActive(false);
  panel->Owner()->SetActive(true);
  EXPECT_EQ(panel->LoginIdText(), "");
  EXPECT_EQ(panel->PasswordText(), "");
}

// The keyboard as a pupil uses it: the id field has the focus as the panel
// opens, Tab and Shift+Tab go round the fields and buttons (wrapping, the
// close and language buttons included), so
// the password lands in the masked field and not in the id.
TEST_F(LogInPanelTest, TabAndShiftTabGoRoundTheFieldsAndButtons) {
  Corvel::EventSystem* events = Corvel::EventSystem::Current();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->CurrentSelectedObject(), panel->idInput->Owner());
  struct Case {
    bool shift;
    Corvel::SceneObject* (*expected)(LogInPanel&);
  };
  const Case cases[] = {
      {false, [](LogInPanel& p) { return p.passwordInput->Owner(); }},
      {false, [](LogInPanel& p) { return p.viewPassword->Owner(); }},
      {false, [](LogInPanel& p) { return p.loginButton->Owner(); }},
      {false, [](LogInPanel& p) { return p.guestButton->Owner(); }},
      {false, [](LogInPanel& p) { return p.GetTransform()->Find("Panel/Exit")->Owner(); }},
      {false, [](LogInPanel& p) { return p.GetComponent<Halvorn::HLanguageSwitch>()->SwitchButton()->Owner(); }},
      {false, [](LogInPanel& p) { return p.idInput->Owner(); }},
      {true, [](LogInPanel& p) { return p.GetComponent<Halvorn::HLanguageSwitch>()->SwitchButton()->Owner(); }},
      {true, [](LogInPanel& p) { return p.GetTransform()->Find("Panel/Exit")->Owner(); }},
      {true, [](LogInPanel& p) { return p.guestButton->Owner(); }},
  };
  int step = 0;
  for (const Case& c : cases) {
    PressKey(Corvel::KeyCode::Tab, c.shift);
    EXPECT_EQ(events->CurrentSelectedObject(), c.expected(*panel)) << "Tab " << ++step << (c.shift ? " with Shift" : "");
    // The button reached wears the dark outline, and only that one.
    for (Corvel::Button* button : {panel->viewPassword.Get(), panel->loginButton.Get(), panel->guestButton.Get()}) {
      auto* ring = button->Owner()->GetComponent<Corvel::Outline>();
      ASSERT_NE(ring, nullptr);
      EXPECT_EQ(ring->Enabled(), button->Owner() == c.expected(*panel)) << button->Owner()->Name() << " at Tab " << step;
    }
  }
}

TEST_F(LogInPanelTest, APupilSignsInWithTheKeyboardAlone) {
  TypeKeys("mina");
  PressKey(Corvel::KeyCode::Tab);
  TypeKeys("dino-egg-7");
  EXPECT_EQ(panel->LoginIdText(), "mina");
  EXPECT_EQ(panel->PasswordText(), "dino-egg-7");
  EXPECT_EQ(panel->passwordInput->TextComponent()->GetText().find("dino"), std::string::npos);
  PressKey(Corvel::KeyCode::Return);
  Settle();
  EXPECT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(panel->Owner()->ActiveSelf());
}

// Return on a button presses that button: here the guest's.
TEST_F(LogInPanelTest, ReturnOnTheGuestButtonStartsAsGuest) {
  for (int i = 0; i < 4; ++i) PressKey(Corvel::KeyCode::Tab);
  PressKey(Corvel::KeyCode::Return);
  Settle();
  EXPECT_FALSE(NetworkManager::uuid.empty());
  EXPECT_FALSE(panel->Owner()->ActiveSelf());
}

// An empty field is named on the error line and nothing goes to the
// platform; the focus goes to the field to fill.
TEST_F(LogInPanelTest, EmptyFieldsAreNamedAndNotSent) {
  Configure(platform.BaseUrl());
  struct Case {
    const char* id;
    const char* password;
    const char* shown;
    bool focusOnId;
  };
  const Case cases[] = {
      {"", "", "아이디와 비밀번호를 입력해 주세요.", true},
      {"mina", "", "비밀번호를 입력해 주세요.", false},
      {"", "dino-egg-7", "아이디를 입력해 주세요.", true},
  };
  for (const Case& c : cases) {
    panel->idInput->SetText(c.id);
    panel->passwordInput->SetText(c.password);
    ClickOn(panel->loginButton->Owner());
    Settle();
    ASSERT_TRUE(Shows(panel->errorObject)) << c.shown;
    EXPECT_EQ(panel->errorText->GetText(), c.shown);
    EXPECT_FALSE(NetworkManager::isLoginning) << c.shown;
    Corvel::InputField* focus = c.focusOnId ? panel->idInput.Get() : panel->passwordInput.Get();
    EXPECT_EQ(Corvel::EventSystem::Current()->CurrentSelectedObject(), focus->Owner()) << c.shown;
  }
  EXPECT_EQ(platform.Hits("/api/game/login"), 0);
}

// The four flags mean "allowed", and the struct keeps them in the order of CheckString's
// parameters. Length is tested with both bounds included: "abc" fails for 4 to 10 and passes for 1
// to 10, and eleven letters fail for a maximum of 10. Too short and too long share one message.
TEST(LogInPanelText, CheckStringReportsTheFirstFailingRule) {
  struct Case {
    const char* text;
    bool number, space, special, korean;
    int min, max;
    bool ok;
    const char* logged;
  };
  const Case cases[] = {
      {"abc", true, true, true, true, 4, 10, false, "해당 문자는 너무 작습니다.(큽니다)"},
      {"abc", true, true, true, true, 1, 10, true, nullptr},
      {"abcdefghijk", true, true, true, true, 1, 10, false, "해당 문자는 너무 작습니다.(큽니다)"},
      {"a b", true, false, true, true, 1, 10, false, "해당 문자는 공백을 포함하고 있습니다."},
      {"a_b", true, true, false, true, 1, 10, false, "특수문자는 사용할 수 없습니다."},
      {"ab1", false, true, true, true, 1, 10, false, "숫자는 사용할 수 없습니다."},
      {"공룡", true, true, true, false, 1, 10, false, "한국어는 사용할 수 없습니다."},
      // Hangul counts as letters, not as special characters; two syllables
      // are two characters, not six bytes.
      {"공룡", true, true, false, true, 2, 2, true, nullptr},
      // Space, digit and Korean all broken: only the space is reported.
      {"공 1", false, false, true, false, 1, 10, false, "해당 문자는 공백을 포함하고 있습니다."},
  };
  for (const Case& c : cases) {
    // A new sink for each case keeps the entry count free of messages from earlier cases, and the
    // console is muted because most cases log on purpose.
    auto log = std::make_shared<Corvel::RecordingLogSink>();
    Corvel::Log::SetConsoleEnabled(false);
    Corvel::Log::AddSink(log);
    EXPECT_EQ(LogInPanel::CheckString(c.number, c.space, c.special, c.korean, c.text, c.min, c.max), c.ok) << c.text;
    // Sink and console are put back before the ASSERT below, which leaves the test body when it
    // fails and would otherwise leave both changed for later tests.
    Corvel::Log::RemoveSink(log);
    Corvel::Log::SetConsoleEnabled(true);
    // A null `logged` stands for a passing text, which must log nothing. A failing one logs
    // exactly one line even when it breaks several rules.
    ASSERT_EQ(log->Entries().size(), c.logged ? 1u : 0u) << c.text;
    if (c.logged) {
      EXPECT_EQ(log->Entries()[0].message, c.logged) << c.text;
    }
  }
}

// The sorting reaches beyond ASCII: Hangul and "Ä" count as letters, while "★" is special just
// like "!" and "-".
TEST(LogInPanelText, SpecialCharactersAreWhatIsNeitherLetterDigitNorSpace) {
  EXPECT_FALSE(LogInPanel::ContainsSpecialCharacter("mina 07 공룡 Ärger"));
  EXPECT_TRUE(LogInPanel::ContainsSpecialCharacter("mina!"));
  EXPECT_TRUE(LogInPanel::ContainsSpecialCharacter("a-b"));
  EXPECT_TRUE(LogInPanel::ContainsSpecialCharacter("★"));
}

} // namespace
