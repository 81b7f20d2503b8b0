/*
 * Drives the loading and saving of the settings file against real files and checks both what comes
 * back and what is left on disk. The tests share a fixture whose path lies in a temporary folder,
 * and nothing exists at that path until a test or the loader writes it. A load returns settings
 * together with a list of problems, so bad input shows up as defaults plus messages. Several tests
 * load twice, because the first load may itself write the file that the second one reads.
 */
#include "app/zarvo/ZarvoSettings.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

using namespace ZarvoApp;

namespace {

// A file that can't be opened reads as an empty text, so a check on presence needs its own call to
// exists.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SettingsFile : public ::testing::Test {
protected:
  ZarvoTest::TempFolder folder;
  // Must stay below folder: members are initialised in declaration order, and this initialiser
  // calls folder.Path().
  std::filesystem::path file = folder.Path() / "zarvo" / "settings.json";
};

TEST_F(SettingsFile, FirstRunWritesTheDefaultsAndReadsThemBack) {
  SettingsLoad first = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(first.problems.empty());
  EXPECT_EQ(first.settings, ZarvoSettings{});
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(Read(file).find("\"serverUrl\": \"\""), std::string::npos);
  SettingsLoad second = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(second.problems.empty());
  EXPECT_EQ(second.settings, ZarvoSettings{});
}

TEST_F(SettingsFile, ValuesOfTheFileWin) {
  folder.Write("zarvo/settings.json",
               R"({"serverUrl": "https://school.example/zarvo", "musicVolume": 0.25, "fullScreen": true,
                   "width": 1920, "height": 1080, "guestId": "visitor"})");
  SettingsLoad load = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_EQ(load.settings.serverUrl, "https://school.example/zarvo");
  EXPECT_FLOAT_EQ(load.settings.musicVolume, 0.25f);
  EXPECT_TRUE(load.settings.fullScreen);
  EXPECT_EQ(load.settings.width, 1920);
  EXPECT_EQ(load.settings.height, 1080);
  EXPECT_EQ(load.settings.guestId, "visitor");
  EXPECT_FLOAT_EQ(load.settings.effectVolume, 1.0f);  // absent: the default
}

TEST_F(SettingsFile, ABrokenFileIsKeptAsideAndReplacedByTheDefaults) {
  // Broken JSON, an empty file, two valid JSON texts that are not objects, and bytes that are not
  // UTF-8.
  for (const char* broken : {"{not json", "", "[1, 2]", "\"text\"", "\xff\xfe"}) {
    folder.Write("zarvo/settings.json", broken);
    // Removes the copy kept from the round before, so that the comparison below reads this
    // round's.
    std::filesystem::remove(file.string() + ".bad");
    SettingsLoad load = ZarvoSettingsFile::Load(file);
    EXPECT_EQ(load.settings, ZarvoSettings{}) << broken;
    ASSERT_EQ(load.problems.size(), 1u) << broken;
    EXPECT_NE(load.problems[0].find("kept as settings.json.bad"), std::string::npos) << load.problems[0];
    EXPECT_EQ(Read(file.string() + ".bad"), broken);
    EXPECT_TRUE(ZarvoSettingsFile::Load(file).problems.empty()) << "reported once, then the defaults stand";
  }
}

TEST_F(SettingsFile, AWrongValueFallsBackAloneAndSaysSo) {
  folder.Write("zarvo/settings.json",
               R"({"width": "wide", "height": 100, "musicVolume": 3, "fullScreen": 1, "serverUrl": 7,
                   "guestPassword": 12345, "effectVolume": 0.5})");
  SettingsLoad load = ZarvoSettingsFile::Load(file);
  EXPECT_EQ(load.settings.width, 1280);
  EXPECT_EQ(load.settings.height, 720);
  EXPECT_FLOAT_EQ(load.settings.musicVolume, 0.8f);
  EXPECT_FALSE(load.settings.fullScreen);
  EXPECT_EQ(load.settings.serverUrl, "");
  EXPECT_EQ(load.settings.guestPassword, "zarvo-guest");
  EXPECT_FLOAT_EQ(load.settings.effectVolume, 0.5f);
  // Seven keys are given and only effectVolume is valid, which leaves six. The problems come in
  // the loader's own order: serverUrl is first here but fifth in the text, and height is last but
  // second in the text.
  ASSERT_EQ(load.problems.size(), 6u);
  EXPECT_EQ(load.problems[0], file.string() + ": 'serverUrl' must be text; using \"\"");
  EXPECT_EQ(load.problems[5], file.string() + ": 'height' must be a whole number from 480 to 4320; using 720");
  // The rejected guestPassword must not be echoed in a message, so its digits are searched for in
  // all six.
  for (const std::string& problem : load.problems) EXPECT_EQ(problem.find("12345"), std::string::npos) << problem;
}

TEST_F(SettingsFile, SaveReplacesTheFileWhole) {
  ZarvoSettings settings;
  settings.serverUrl = "https://platform.example";
  EXPECT_EQ(ZarvoSettingsFile::Save(settings, file), "");
  EXPECT_EQ(ZarvoSettingsFile::Load(file).settings.serverUrl, "https://platform.example");
  // A leftover .new file beside the settings would mean that the save had not been completed.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

} // namespace
