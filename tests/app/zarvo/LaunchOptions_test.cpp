/*
 * Checks how zarvo's arguments become the settings and window it starts with. ParseCommandLine
 * gives either a line or an error text; Apply then lays the line over the settings from the file,
 * and WindowOptions takes the line together with that merged result. The cases also pin down the
 * ways a sign-in key may arrive, the wording of refusals and the mode chosen.
 */
#include "app/zarvo/LaunchOptions.h"

#include <gtest/gtest.h>

using namespace ZarvoApp;

namespace {

TEST(LaunchOptions, FlagsOverTheSettingsFile) {
  auto parsed = ParseCommandLine({"--server", "https://school.example", "--fullscreen", "--width", "1920", "--mute"});
  ASSERT_TRUE(parsed.line) << parsed.error;
  ZarvoSettings file;
  file.width = 1600;
  file.height = 900;
  ZarvoSettings settings = Apply(*parsed.line, file);
  EXPECT_EQ(settings.serverUrl, "https://school.example");
  EXPECT_TRUE(settings.fullScreen);
  EXPECT_EQ(settings.width, 1920);
  EXPECT_EQ(settings.height, 900);  // not on the command line: the file's
  // Muting acts twice: both volumes become 0 here, and the window below is opened without audio.
  EXPECT_FLOAT_EQ(settings.musicVolume, 0.0f);
  EXPECT_FLOAT_EQ(settings.effectVolume, 0.0f);
  auto window = WindowOptions(*parsed.line, settings);
  EXPECT_EQ(window.width, 1920);
  EXPECT_TRUE(window.fullScreen);
  EXPECT_FALSE(window.audio);
}

TEST(LaunchOptions, SignInKeyByFlagOrLink) {
  auto byFlag = ParseCommandLine({"--uuid", "k-1"});
  ASSERT_TRUE(byFlag.line);
  EXPECT_EQ(byFlag.line->uuid, "k-1");
  auto byLink = ParseCommandLine({"zarvo://login?uuid=k-2"});
  ASSERT_TRUE(byLink.line);
  EXPECT_EQ(byLink.line->uuid, "k-2");
  // A code from a link is kept apart from a key: it fills linkCode and leaves uuid unset.
  auto byCode = ParseCommandLine({"zarvo://login?code=c0de"});
  ASSERT_TRUE(byCode.line);
  EXPECT_EQ(byCode.line->linkCode, "c0de");
  EXPECT_FALSE(byCode.line->uuid.has_value());
  // From standard input, read by the game's start: nothing on the line yet.
  auto byInput = ParseCommandLine({"--uuid-stdin"});
  ASSERT_TRUE(byInput.line);
  EXPECT_TRUE(byInput.line->uuidFromInput);
  EXPECT_FALSE(byInput.line->uuid.has_value());
}

TEST(LaunchOptions, BadLinesSayWhy) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The exclusion rows put the input flag both before and after its rival, so the refusal cannot
  // depend on the order of arguments. A link carrying a code counts as a login link too.
  const Case cases[] = {
      {{"--uuid"}, "--uuid takes a sign-in key (letters, digits, - and _)"},
      {{"--uuid", ""}, "--uuid takes a sign-in key (letters, digits, - and _)"},
      {{"zarvo://login?uuid="}, "the link cannot sign in: the uuid is empty or not a sign-in key"},
      {{"--uuid-stdin", "--uuid", "k-1"}, "--uuid-stdin, --uuid and a login link exclude each other"},
      {{"zarvo://login?uuid=k-2", "--uuid-stdin"}, "--uuid-stdin, --uuid and a login link exclude each other"},
      {{"zarvo://login?code=c-3", "--uuid", "k-1"}, "--uuid-stdin, --uuid and a login link exclude each other"},
      {{"--width", "12"}, "--width and --height take 64 pixels or more"},
      {{"--server"}, "--server takes the platform's address"},
      {{"--bogus"}, "unknown option '--bogus'"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseCommandLine(c.args);
    // The first argument labels a failure, so each row needs at least one.
    EXPECT_FALSE(parsed.line.has_value()) << c.args[0];
    EXPECT_EQ(parsed.error, c.error) << c.args[0];
  }
}

TEST(LaunchOptions, ModesOfTheWindow) {
  // An empty command line is valid and means the game itself.
  EXPECT_EQ(ParseCommandLine({}).line->mode, LaunchMode::Game);
  EXPECT_EQ(ParseCommandLine({"--demo"}).line->mode, LaunchMode::Demo);
  EXPECT_EQ(ParseCommandLine({"--editor"}).line->mode, LaunchMode::Editor);
}

} // namespace
