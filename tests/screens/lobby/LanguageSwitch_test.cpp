// The lobby's language button, clicked as a pupil clicks it: every text of
// the lobby changes at once, shown popups included, and the choice goes to
// whoever keeps the settings.
#include <gtest/gtest.h>

#include "engine/text/Translations.h"
#include "engine/ui/Text.h"
#include "screens/lobby/LobbyFixture.h"
#include "framework/window/HLanguageSwitch.h"

namespace {

using Corvel::Translations;
using Halvorn::HLanguageSwitch;

class LanguageSwitchTest : public ZarvoTest::LobbyFixture {
protected:
  ~LanguageSwitchTest() override {
    Translations::SetChoiceListener({});
    Translations::SetLanguage(Translations::kSourceLanguage);
  }
  std::string Shown(const std::string& path) {
    Corvel::SceneObject* found = ZarvoTest::PupilHand::FindInLobby(path);
    Corvel::Text* text = found ? found->GetComponentInChildren<Corvel::Text>() : nullptr;
    return text ? text->ShownText() : "(no text at " + path + ")";
  }
};

TEST_F(LanguageSwitchTest, AClickShowsTheLobbyInTheNextLanguageAndKeepsTheChoice) {
  std::vector<std::string> chosen;
  Translations::SetChoiceListener([&](const std::string& code) { chosen.push_back(code); });
  BuildScenes();
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Shown("StartButton"), "시작");
  EXPECT_EQ(Shown(HLanguageSwitch::kObjectName), "언어: 한국어");

  ClickPath(HLanguageSwitch::kObjectName);
  EXPECT_EQ(Translations::Language(), "en");
  EXPECT_EQ(Shown("StartButton"), "Start");
  EXPECT_EQ(Shown(HLanguageSwitch::kObjectName), "Language: English");
  // Popups built before the switch and shown after it are in English too.
  Window()->OpenPopup(Popup::Stage);
  Step();
  EXPECT_EQ(Shown("StagePopup/Panel/Stage1"), "Stage 1");

  ClickPath(HLanguageSwitch::kObjectName);
  EXPECT_EQ(Translations::Language(), "ko");
  EXPECT_EQ(Shown("StagePopup/Panel/Stage1"), "스테이지 1");
  EXPECT_EQ(chosen, (std::vector<std::string>{"en", "ko"}));
}

} // namespace
