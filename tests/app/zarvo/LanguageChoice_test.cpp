// The language the game starts in, from a real settings file: the pupil's
// choice, else the locale, a code the game lacks refused with a line in the
// log; and a choice made in the lobby written back, the rest of the file kept.
#include "app/zarvo/LanguageChoice.h"

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/text/Translations.h"
#include "support/TempFolder.h"

using namespace ZarvoApp;
using Corvel::Translations;

namespace {

// An empty saved code stands for no choice made, and a null locale leaves LANG unset as well, so a
// row can test each source of the language alone.
struct StartCase {
  const char* name;
  const char* saved;   // "language" in the file
  const char* locale;  // LANG, with LC_ALL and LC_MESSAGES unset
  const char* shown;
  bool warned;
};

class LanguageChoiceTest : public ::testing::TestWithParam<StartCase> {
protected:
  void SetUp() override {
    Corvel::Log::SetConsoleEnabled(false);
    // With the console off and the recording sink added, a warning can be counted instead of
    // printed.
    Corvel::Log::AddSink(log);
    // The tester's own environment could otherwise decide the outcome. A variable that was absent
    // is kept as nullopt, apart from one that was set but empty, so TearDown can unset the first
    // and restore the second.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(name);
      kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : kept) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    // Listener and language are process-wide, so a listener left here would outlive this test's
    // temporary folder.
    Translations::SetChoiceListener({});
    Translations::SetLanguage(Translations::kSourceLanguage);
    Corvel::Log::RemoveSink(log);
    Corvel::Log::SetConsoleEnabled(true);
  }

  ZarvoTest::TempFolder folder;
  // Must stay below folder: members are initialised in the order they are declared.
  std::filesystem::path file = folder.Path() / "settings.json";
  std::shared_ptr<Corvel::RecordingLogSink> log = std::make_shared<Corvel::RecordingLogSink>();
  std::vector<std::pair<std::string, std::optional<std::string>>> kept;
};

TEST_P(LanguageChoiceTest, StartsInTheChosenLanguageElseTheLocales) {
  const StartCase& c = GetParam();
  if (c.locale) setenv("LANG", c.locale, 1);
  // The raw text stops after the value's opening quote; the saved code, the closing quote and the
  // brace follow, so "fr" gives "language": "fr"}.
  folder.Write("settings.json", std::string(R"({"serverUrl": "https://school.example", "language": ")") + c.saved +
                                    "\"}");
  StartInChosenLanguage(ZarvoSettingsFile::Load(file).settings, file);
  EXPECT_EQ(Translations::Language(), c.shown);
  // The refused "fr" row has an English locale and still expects ko: a bad code is not treated as
  // no choice, and one warning is logged for it.
  EXPECT_EQ(log->Count(Corvel::LogLevel::Warning), c.warned ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Settings, LanguageChoiceTest,
                         ::testing::Values(StartCase{"chosen_english", "en", "ko_KR.UTF-8", "en", false},
                                           StartCase{"chosen_korean", "ko", "en_US.UTF-8", "ko", false},
                                           StartCase{"unchosen_english_locale", "", "en_US.UTF-8", "en", false},
                                           StartCase{"unchosen_no_locale", "", nullptr, "ko", false},
                                           StartCase{"code_not_offered", "fr", "en_US.UTF-8", "ko", true},
                                           StartCase{"no_code_at_all", "english please", nullptr, "ko", true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(LanguageChoiceTest, AChoiceInTheLobbyIsWrittenBackAndTheRestKept) {
  folder.Write("settings.json", R"({"serverUrl": "https://school.example", "width": 1600})");
  StartInChosenLanguage(ZarvoSettingsFile::Load(file).settings, file);
  // The file names no language and SetUp cleared the locale, so the game starts in ko and en is a
  // real change. Choose returns empty text when it accepts a code and a message when it refuses
  // one.
  ASSERT_EQ(Translations::Choose("en"), "");
  SettingsLoad after = ZarvoSettingsFile::Load(file);
  EXPECT_EQ(after.settings.language, "en");
  EXPECT_EQ(after.settings.serverUrl, "https://school.example");
  EXPECT_EQ(after.settings.width, 1600);
  // A refused choice changes nothing on the disk.
  EXPECT_NE(Translations::Choose("xx"), "");
  EXPECT_EQ(ZarvoSettingsFile::Load(file).settings.language, "en");
}

} // namespace
