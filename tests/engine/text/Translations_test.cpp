// The language shown: Korean as written, English from the build's compiled
// catalogue, and every bad catalogue or code back to Korean with one line in
// the log. Labels measure and draw the shown text and keep the set one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/text/Translations.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

using namespace Corvel;

namespace {

// The language is the process's: every test leaves it Korean.
class TranslationsTest : public ZarvoTest::WorldFixture {
protected:
  // Folder and language are static state that would carry over into the next test of the process.
  // The folder has to go back too, since BadCatalogueTest points it at a temporary one that is
  // gone by now.
  void TearDown() override {
    Translations::SetFolder({});
    Translations::SetLanguage(Translations::kSourceLanguage);
  }
};

TEST_F(TranslationsTest, KoreanIsShownAsWrittenAndEnglishComesFromTheCatalogue) {
  EXPECT_EQ(Translations::Language(), "ko");
  EXPECT_EQ(Tr("다음 레벨"), "다음 레벨");
  // The pattern is looked up with {0} still in it and filled in afterwards, so a translation may
  // move the number: the English one has it at the end.
  EXPECT_EQ(TrFormat("남은 블록 {0}개", 3), "남은 블록 3개");

  // SetLanguage returns its problem as text. ASSERT ends the test here, as the lookups below mean
  // nothing unless the switch worked.
  ASSERT_EQ(Translations::SetLanguage("en"), "");
  EXPECT_EQ(Translations::Language(), "en");
  EXPECT_EQ(Tr("다음 레벨"), "Next level");
  // The line break is part of the key, so the text must match the catalogue's entry through both
  // lines.
  EXPECT_EQ(Tr("계정은 선생님이 학교 플랫폼에서 만들어 줘요.\n게임을 켤 때 나오는 로그인 창에서 들어와요."),
            "Your teacher makes your account.\nSign in when the game starts.");
  EXPECT_EQ(TrFormat("남은 블록 {0}개", 3), "Blocks left: 3");
  EXPECT_EQ(Tr("카탈로그에 없는 글"), "카탈로그에 없는 글");  // untranslated stays Korean
  EXPECT_EQ(Tr(""), "");                                  // never the catalogue's header

  ASSERT_EQ(Translations::SetLanguage("ko"), "");
  EXPECT_EQ(Tr("다음 레벨"), "다음 레벨");
}

// Korean must come first; the place of the others is left open.
TEST_F(TranslationsTest, OffersKoreanAndEveryCompiledCatalogue) {
  std::vector<std::string> offered = Translations::Available();
  ASSERT_GE(offered.size(), 2u);
  EXPECT_EQ(offered.front(), "ko");
  EXPECT_NE(std::find(offered.begin(), offered.end(), "en"), offered.end());
}

TEST_F(TranslationsTest, EachChangeOfLanguageCountsOnce) {
  // Compared relative to this value, because the counter belongs to the process and earlier tests
  // may have moved it. Setting the language already shown leaves it alone: ko, en, en, ko adds 2,
  // not 4.
  const std::uint64_t before = Translations::Generation();
  Translations::SetLanguage("ko");
  EXPECT_EQ(Translations::Generation(), before);
  Translations::SetLanguage("en");
  Translations::SetLanguage("en");
  EXPECT_EQ(Translations::Generation(), before + 1);
  Translations::SetLanguage("ko");
  EXPECT_EQ(Translations::Generation(), before + 2);
}

// One way for a switch to fail. The name becomes the end of the test's name, so it may hold just
// letters, digits and underscores. An absent moBytes writes no file, which differs from an empty
// file: the two rows expect different messages.
struct BadCatalogue {
  const char* name;
  const char* code;
  std::optional<std::string> moBytes;  // the catalogue file's content, none for no file
  const char* said;                    // a piece of the message
};

class BadCatalogueTest : public TranslationsTest, public ::testing::WithParamInterface<BadCatalogue> {};

TEST_P(BadCatalogueTest, ShowsKoreanAndSaysSoOnce) {
  const BadCatalogue& bad = GetParam();
  ZarvoTest::TempFolder folder;
  // A catalogue is looked for under the folder by language code, then LC_MESSAGES, then zarvo.mo.
  if (bad.moBytes) folder.Write(std::string(bad.code) + "/LC_MESSAGES/zarvo.mo", *bad.moBytes);
  // Must come before the switch below, or "en" would load from the build's own catalogues and
  // succeed.
  Translations::SetFolder(folder.Path());
  ASSERT_EQ(Translations::SetLanguage("ko"), "");

  std::string problem = Translations::SetLanguage(bad.code);
  EXPECT_NE(problem.find(bad.said), std::string::npos) << problem;
  EXPECT_NE(problem.find("Korean"), std::string::npos) << problem;
  EXPECT_EQ(Translations::Language(), "ko");
  EXPECT_EQ(Tr("다음 레벨"), "다음 레벨");
  // The same failure again must add no second warning, so the count below stays at 1.
  Translations::SetLanguage(bad.code);
  EXPECT_EQ(log->Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log->Contains(bad.said));
}

// A compiled catalogue's 28-byte header, little-endian: texts, where the
// two tables start, the hash table's size and start.
std::string Header(char texts, char originals, char translations) {
  std::string bytes("\xde\x12\x04\x95", 4);
  bytes += std::string(4, '\0');  // revision 0
  // Each value becomes four bytes, low byte first; the values used here stay below 128, so one
  // char holds them. With the eight bytes before, the five numbers make 28. Building the string
  // from a braced list keeps the zero bytes, at which a plain literal would end.
  for (char value : {texts, originals, translations, char(0), char(28)}) bytes += std::string({value, 0, 0, 0});
  return bytes;
}

// Five texts whose tables lie far past the end of the file.
std::string TablesOutside() { return Header(5, 100, 120); }

// One text whose length reaches past the end.
std::string TextOutside() {
  // The header takes 28 bytes, the one entry of the originals table stands at 28, that of the
  // translations at 36, and the text data starts at 44. The whole file has 46 bytes, so the
  // original's 90 bytes from 44 run past the end while the translation fits. That leaves a single
  // thing wrong.
  std::string bytes = Header(1, 28, 36);
  bytes += std::string({char(90), 0, 0, 0, char(44), 0, 0, 0});  // original: 90 bytes at 44
  bytes += std::string({char(1), 0, 0, 0, char(44), 0, 0, 0});   // translation: 1 byte at 44
  bytes += std::string("x\0", 2);
  return bytes;
}

// "fr" is a well-formed code with no file, whereas "../en", "EN" and an empty code are turned down
// as codes, which the differing messages tell apart. The no_header row has tables of no entries
// that lie within the file, so it gets past the damage check and fails at a later one.
INSTANTIATE_TEST_SUITE_P(
    Translations, BadCatalogueTest,
    ::testing::Values(BadCatalogue{"missing", "en", std::nullopt, "there is no catalogue"},
                      BadCatalogue{"empty", "en", std::string(), "too short"},
                      BadCatalogue{"text_not_compiled", "en", std::string("msgid \"다음\"\nmsgstr \"Next\"\n"),
                                   "no compiled catalogue"},
                      BadCatalogue{"tables_outside_the_file", "en", TablesOutside(), "damaged"},
                      BadCatalogue{"text_outside_the_file", "en", TextOutside(), "damaged"},
                      BadCatalogue{"no_header", "en", Header(0, 28, 28), "could not be read as a catalogue"},
                      BadCatalogue{"unknown_code", "fr", std::nullopt, "there is no catalogue"},
                      BadCatalogue{"path_in_the_code", "../en", std::nullopt, "no language code"},
                      BadCatalogue{"capitals", "EN", std::nullopt, "no language code"},
                      BadCatalogue{"empty_code", "", std::nullopt, "no language code"}),
    [](const auto& row) { return std::string(row.param.name); });

// A null lcAll or lang means the variable is unset for the row; language is the code expected from
// it.
struct LocaleCase {
  const char* name;
  const char* lcAll;
  const char* lang;
  const char* language;
};

class LocaleTest : public TranslationsTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleTest, TheFirstRunFollowsTheLocale) {
  const LocaleCase& c = GetParam();
  // Copies the value into a string, because the pointer from getenv may stop being valid once
  // setenv changes the variable.
  auto keep = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  auto put = [](const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  };
  auto lcAll = keep("LC_ALL"), lcMessages = keep("LC_MESSAGES"), lang = keep("LANG");
  put("LC_ALL", c.lcAll ? std::optional<std::string>(c.lcAll) : std::nullopt);
  // Unset for each row: it ranks between LC_ALL and LANG, so a value from the machine running the
  // tests could decide the rows that leave LC_ALL unset.
  put("LC_MESSAGES", std::nullopt);
  put("LANG", c.lang ? std::optional<std::string>(c.lang) : std::nullopt);
  // Read here but checked after the variables are put back, so a failing check leaves the
  // environment as it was.
  std::string found = Translations::FromEnvironment();
  put("LC_ALL", lcAll);
  put("LC_MESSAGES", lcMessages);
  put("LANG", lang);
  EXPECT_EQ(found, c.language);
}

// The territory and encoding do not matter: en_US.UTF-8 and en_GB both give en. A locale with no
// catalogue, such as fr_FR or C, falls back to ko.
INSTANTIATE_TEST_SUITE_P(Translations, LocaleTest,
                         ::testing::Values(LocaleCase{"english_lang", nullptr, "en_US.UTF-8", "en"},
                                           LocaleCase{"british_lang", nullptr, "en_GB", "en"},
                                           LocaleCase{"korean_lang", nullptr, "ko_KR.UTF-8", "ko"},
                                           LocaleCase{"c_locale", nullptr, "C.UTF-8", "ko"},
                                           LocaleCase{"none_set", nullptr, nullptr, "ko"},
                                           LocaleCase{"language_not_offered", nullptr, "fr_FR.UTF-8", "ko"},
                                           LocaleCase{"lc_all_wins_over_lang", "ko_KR.UTF-8", "en_US.UTF-8", "ko"},
                                           LocaleCase{"lc_all_english", "en_US.UTF-8", "ko_KR.UTF-8", "en"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TranslationsTest, ALabelKeepsItsKoreanAndShowsAndMeasuresTheTranslation) {
  RectTransform* rect = RectTransform::Create("Label");
  rect->SetSizeDelta({600, 80});
  auto* label = rect->Owner()->AddComponent<Text>();
  label->SetFontSize(30);
  label->SetText("처음부터 다시 하기");
  // Measured before the switch. The width must change with the language although SetText is not
  // called again, so a width kept from before has to be dropped; back in Korean it must be exactly
  // this one.
  const float korean = label->PreferredWidth();

  SwitchLanguage("en");
  EXPECT_EQ(label->GetText(), "처음부터 다시 하기");
  EXPECT_EQ(label->ShownText(), "Start over");
  EXPECT_NE(label->PreferredWidth(), korean);
  ASSERT_FALSE(label->Layout().Lines().empty());

  SwitchLanguage("ko");
  EXPECT_EQ(label->ShownText(), "처음부터 다시 하기");
  EXPECT_EQ(label->PreferredWidth(), korean);
}

TEST_F(TranslationsTest, WhatAPupilTypesIsShownAsTyped) {
  RectTransform* rect = RectTransform::Create("Field");
  rect->SetSizeDelta({400, 60});
  auto* field = rect->Owner()->AddComponent<InputField>();
  RectTransform* textRect = RectTransform::Create("Text", rect->Owner());
  auto* text = textRect->Owner()->AddComponent<Text>();
  // Linked before SetText, so that the typed text reaches this component. A label's own text is
  // translated when shown, as in the test above; text that comes from a field must not be.
  field->SetTextComponent(text);
  SwitchLanguage("en");
  field->SetText("다음");
  EXPECT_EQ(text->ShownText(), "다음");
}

} // namespace
