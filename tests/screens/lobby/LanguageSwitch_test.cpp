// The lobby's language button, clicked as a pupil clicks it: every text of
// the lobby changes at once, the choice goes to whoever keeps the settings,
// and the next click goes on round the languages offered.
#include <gtest/gtest.h>

#include "engine/text/Translations.h"
#include "engine/ui/Text.h"
#include "screens/lobby/LobbyFixture.h"
#include "screens/lobby/ZvLanguageSwitch.h"

namespace {

using Corvel::Translations;
using Halvorn::Zarvo::ZvLanguageSwitch;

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
  EXPECT_EQ(Shown(ZvLanguageSwitch::kObjectName), "언어: 한국어");

  ClickPath(ZvLanguageSwitch::kObjectName);
  EXPECT_EQ(Translations::Language(), "en");
  EXPECT_EQ(Shown("StartButton"), "Start");
  EXPECT_EQ(Shown(ZvLanguageSwitch::kObjectName), "Language: English");
  // Popups built before the switch and shown after it are in English too.
  Window()->OpenPopup(Popup::Stage);
  Step();
  EXPECT_EQ(Shown("StagePopup/Panel/Stage1"), "Stage 1");

  ClickPath(ZvLanguageSwitch::kObjectName);
  EXPECT_EQ(Translations::Language(), "ko");
  EXPECT_EQ(Shown("StagePopup/Panel/Stage1"), "스테이지 1");
  EXPECT_EQ(chosen, (std::vector<std::string>{"en", "ko"}));
}

struct NextCase {
  const char* name;
  std::vector<std::string> offered;
  std::string current;
  std::string next;
};

class NextLanguageTest : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextLanguageTest, GoesRoundTheLanguagesOffered) {
  EXPECT_EQ(ZvLanguageSwitch::NextLanguage(GetParam().offered, GetParam().current), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(
    LanguageSwitch, NextLanguageTest,
    ::testing::Values(NextCase{"korean_to_english", {"ko", "en"}, "ko", "en"},
                      NextCase{"english_back_to_korean", {"ko", "en"}, "en", "ko"},
                      NextCase{"on_to_a_third", {"ko", "en", "fr"}, "en", "fr"},
                      NextCase{"korean_alone_stays", {"ko"}, "ko", "ko"},
                      NextCase{"current_not_offered", {"ko", "en"}, "de", "ko"},
                      NextCase{"nothing_offered", {}, "en", "ko"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
