/*
 * Checks how zarvo's settings file is read, repaired and saved, using real files in a temporary
 * folder. Load returns the settings together with a list of problems, and may also change the
 * disk: it writes defaults on a first run, puts a bad file aside and rewrites it, and clears what
 * a broken save left. Save returns empty text or the reason it failed. Most tests therefore look
 * at three things in turn: the values, the exact problem lines, and the files left behind, often
 * with a second Load to show that the repair lasts.
 */
#include "app/zarvo/ZarvoSettings.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

using namespace ZarvoApp;

namespace {

// Returns the file's own text, so a test can compare what lies on the disk and not what Load makes
// of it. A file that cannot be opened gives empty text.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SettingsFile : public ::testing::Test {
protected:
  ZarvoTest::TempFolder folder;
  // The fixture does not create the zarvo folder, so a first Load or Save has to make it.
  std::filesystem::path file = folder.Path() / "zarvo" / "settings.json";
};

TEST_F(SettingsFile, FirstRunWritesTheDefaultsAndReadsThemBack) {
  SettingsLoad first = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(first.problems.empty());
  EXPECT_EQ(first.settings, ZarvoSettings{});
  ASSERT_TRUE(std::filesystem::exists(file));
  // The address is written out even though it is empty, so the key is there to be filled in.
  EXPECT_NE(Read(file).find("\"serverUrl\": \"\""), std::string::npos);
  SettingsLoad second = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(second.problems.empty());
  EXPECT_EQ(second.settings, ZarvoSettings{});
}

TEST_F(SettingsFile, ValuesOfTheFileWin) {
  folder.Write("zarvo/settings.json",
               R"({"serverUrl": "https://school.example/zarvo", "musicVolume": 0.25, "fullScreen": true,
                   "width": 1920, "height": 1080, "guestId": "visitor", "language": "en"})");
  SettingsLoad load = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_EQ(load.settings.language, "en");
  EXPECT_EQ(load.settings.serverUrl, "https://school.example/zarvo");
  EXPECT_FLOAT_EQ(load.settings.musicVolume, 0.25f);
  EXPECT_TRUE(load.settings.fullScreen);
  EXPECT_EQ(load.settings.width, 1920);
  EXPECT_EQ(load.settings.height, 1080);
  EXPECT_EQ(load.settings.guestId, "visitor");
  EXPECT_FLOAT_EQ(load.settings.effectVolume, 1.0f);  // absent: the default
}

TEST_F(SettingsFile, ABrokenFileIsKeptAsideAndReplacedByTheDefaults) {
  // The array and the quoted text are valid JSON but not an object, and they are treated like text
  // that does not parse.
  for (const char* broken : {"{not json", "", "[1, 2]", "\"text\"", "\xff\xfe"}) {
    folder.Write("zarvo/settings.json", broken);
    // A kept file never replaces an earlier one, so without this the second round would be kept as
    // .2.bad and the checks below would look at the wrong file.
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
  // A volume of 3 is out of range and goes back to the default 0.8; it is not cut down to the
  // nearest allowed value.
  EXPECT_FLOAT_EQ(load.settings.musicVolume, 0.8f);
  EXPECT_FALSE(load.settings.fullScreen);
  EXPECT_EQ(load.settings.serverUrl, "");
  EXPECT_EQ(load.settings.guestPassword, "zarvo-guest");
  EXPECT_FLOAT_EQ(load.settings.effectVolume, 0.5f);
  ASSERT_EQ(load.problems.size(), 6u);
  // Problems come in the loader's own order, not the file's: serverUrl stands fifth in the text
  // and is reported first, while height stands second and is reported last.
  EXPECT_EQ(load.problems[0], file.string() + ": 'serverUrl' must be text; using \"\"");
  EXPECT_EQ(load.problems[5], file.string() + ": 'height' must be a whole number from 480 to 4320; using 720");
  // 12345 was given as the guest password. A problem line may name that key but must not repeat
  // its value.
  for (const std::string& problem : load.problems) EXPECT_EQ(problem.find("12345"), std::string::npos) << problem;
}

// The three text sizes are read as they are; anything else is reported by
// name with the sizes on offer, and the game starts at 100%.
TEST_F(SettingsFile, OnlyTheOfferedTextSizesAreRead) {
  struct Case {
    // Pasted into the JSON as it is, without added quotes, so a row can hold a number, a quoted
    // text or null.
    const char* value;
    int textSize;
    bool reported;
  };
  const Case cases[] = {
      {"100", 100, false}, {"125", 125, false}, {"150", 150, false}, {"120", 100, true},  {"200", 100, true},
      {"0", 100, true},    {"-125", 100, true}, {"125.0", 100, true}, {"\"150\"", 100, true}, {"null", 100, true},
  };
  // The number must be written as a whole one: 125 is read, while 125.0 is refused although it is
  // equal, and so is 150 in quotes. The width beside it shows that a refused size costs nothing
  // else.
  for (const Case& c : cases) {
    folder.Write("zarvo/settings.json", std::string(R"({"width": 1920, "textSize": )") + c.value + "}");
    SettingsLoad load = ZarvoSettingsFile::Load(file);
    EXPECT_EQ(load.settings.textSize, c.textSize) << c.value;
    EXPECT_EQ(load.settings.width, 1920) << c.value;
    if (c.reported) {
      ASSERT_EQ(load.problems.size(), 1u) << c.value;
      EXPECT_EQ(load.problems[0], file.string() + ": 'textSize' must be one of 100, 125, 150; using 100");
    } else {
      EXPECT_TRUE(load.problems.empty()) << c.value;
    }
  }
  ZarvoSettings large;
  large.textSize = 150;
  ASSERT_EQ(ZarvoSettingsFile::Save(large, file), "");
  EXPECT_EQ(ZarvoSettingsFile::Load(file).settings.textSize, 150) << "a saved size comes back";
}

TEST_F(SettingsFile, SaveReplacesTheFileWhole) {
  ZarvoSettings settings;
  settings.serverUrl = "https://platform.example";
  // The folder does not exist yet, so this save has to create it as well as the file.
  EXPECT_EQ(ZarvoSettingsFile::Save(settings, file), "");
  EXPECT_EQ(ZarvoSettingsFile::Load(file).settings.serverUrl, "https://platform.example");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

constexpr const char* kSchool = R"({"serverUrl": "https://school.example/zarvo", "width": 1920})";

// Run as another user when the tests run as root, so that the file's
// permissions hold.
TEST_F(SettingsFile, AFileThatCannotBeReadIsLeftAsItIsAndSaysWhy) {
  folder.Write("zarvo/settings.json", kSchool);
  // Folder and parent are opened to everyone so that only the file itself refuses the child. The
  // child could also rename or add files there, so an untouched folder afterwards is Load's
  // decision and not a lack of rights.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::all);
  std::filesystem::permissions(file.parent_path(), std::filesystem::perms::all);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  // The child returns its findings as text, and the parent does the comparing.
  const std::string problems = ZarvoTest::RunInChild(ZarvoTest::ChildRule::NotRoot, [&] {
    SettingsLoad load = ZarvoSettingsFile::Load(file);
    std::string out = load.settings == ZarvoSettings{} ? "defaults" : "not the defaults";
    for (const std::string& problem : load.problems) out += "\n" + problem;
    return out;
  });
  EXPECT_EQ(problems, "defaults\n" + file.string() + ": cannot read '" + file.string() +
                          "': Permission denied; using the defaults and leaving the file as it is");
  // The owner's rights come back first, or a parent that is not root could not read the file to
  // compare it.
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(Read(file), kSchool);
  // One entry means no .bad copy was made: a file that cannot be read is not taken for a broken
  // one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "nothing beside it";
}

TEST_F(SettingsFile, EveryBadFileIsKeptUnderANameOfItsOwn) {
  const char* bad[] = {"{first", "{second", "{third"};
  for (const char* text : bad) {
    folder.Write("zarvo/settings.json", text);
    // Only the effect on the disk matters here. Each Load moves the bad text aside, and the next
    // round writes a new one in its place.
    ZarvoSettingsFile::Load(file);
  }
  EXPECT_EQ(Read(file.string() + ".bad"), "{first");
  EXPECT_EQ(Read(file.string() + ".2.bad"), "{second");
  EXPECT_EQ(Read(file.string() + ".3.bad"), "{third");
}

// A file written by hand with one mistake keeps the school's address.
TEST_F(SettingsFile, AFileThatIsNotJsonIsReadValueByValue) {
  // One row is a damaged text, the values that must be saved from it, and the complaints about
  // single values. An empty list means the damage cost no value that the game knows.
  struct Case {
    const char* name;
    std::string text;
    std::string serverUrl;
    int width;
    std::string guestId;
    std::vector<std::string> problems;  // after the file's own line
  };
  const std::string url = "https://school.example/zarvo";
  // The rows fix where a damaged value ends. An unclosed text stops at its line's end, so the
  // address on the next line is still read; a comma, brace or escaped quote inside a closed text
  // does not end it. 1e400 overflows a double, and deep nesting is no whole number, so each costs
  // only the width.
  const Case cases[] = {
      {"a trailing comma", R"({"serverUrl": "https://school.example/zarvo", "width": 1920,})", url, 1920, "guest", {}},
      {"a number no double holds", R"({"serverUrl": "https://school.example/zarvo", "width": 1e400})", url, 1280,
       "guest", {"'width' must be a whole number from 640 to 7680; using 1280"}},
      {"a byte that is no UTF-8", "{\"guestId\": \"\xff\", \"serverUrl\": \"https://school.example/zarvo\"}", url, 1280,
       "guest", {"'guestId' must be text; using \"guest\""}},
      {"a missing comma at a line end", "{\"serverUrl\": \"https://school.example/zarvo\"\n \"width\": 1920\n}", url,
       1920, "guest", {}},
      {"a line of nothing", "{\"serverUrl\": \"https://school.example/zarvo\",\n  oops\n  \"guestId\": \"visitor\"}",
       url, 1280, "visitor", {}},
      {"a comment after a mistake", "{\"width\": 1920,, // wide\n \"serverUrl\": \"https://school.example/zarvo\"}", url,
       1920, "guest", {}},
      {"an unclosed text", "{\"guestId\": \"vis\n \"serverUrl\": \"https://school.example/zarvo\"}", url, 1280, "guest",
       {"'guestId' must be text; using \"guest\""}},
      {"separators inside a text", R"({"guestId": "a,b}c\"d", "serverUrl": "https://school.example/zarvo",})", url, 1280,
       "a,b}c\"d", {}},
      {"an unknown value over several lines", "{\"extra\": {\"a\": [1,\n 2]},\n\"serverUrl\": \"https://school.example/zarvo\",}",
       url, 1280, "guest", {}},
      {"nesting that runs on", "{\"serverUrl\": \"https://school.example/zarvo\", \"width\": [[[[[[[[[[[[1]]]]]]]]]]]]}", url,
       1280, "guest", {"'width' must be a whole number from 640 to 7680; using 1280"}},
  };
  for (const Case& c : cases) {
    // Frees the plain .bad name for this row, as the checks below expect it.
    std::filesystem::remove(file.string() + ".bad");
    folder.Write("zarvo/settings.json", c.text);
    SettingsLoad load = ZarvoSettingsFile::Load(file);
    EXPECT_EQ(load.settings.serverUrl, c.serverUrl) << c.name;
    EXPECT_EQ(load.settings.width, c.width) << c.name;
    EXPECT_EQ(load.settings.guestId, c.guestId) << c.name;
    // One line about the file as a whole comes first, then one for each value refused.
    ASSERT_EQ(load.problems.size(), c.problems.size() + 1) << c.name;
    // Searching backwards from position 0 can only match at the very start, so this tests for a
    // prefix and leaves the parser's own wording open.
    EXPECT_EQ(load.problems[0].rfind(file.string() + ": not valid JSON, ", 0), 0u) << load.problems[0];
    EXPECT_NE(load.problems[0].find("(kept as settings.json.bad); using each value that could be read"),
              std::string::npos) << load.problems[0];
    for (std::size_t i = 0; i < c.problems.size(); ++i) {
      EXPECT_EQ(load.problems[i + 1], file.string() + ": " + c.problems[i]) << c.name;
    }
    // The copy holds the text as it was written, including the parts that could not be read.
    EXPECT_EQ(Read(file.string() + ".bad"), c.text) << c.name;
    // The rewritten file is valid JSON and holds the defaults for refused values, so the second
    // Load has nothing to report and gives equal settings.
    SettingsLoad again = ZarvoSettingsFile::Load(file);
    EXPECT_TRUE(again.problems.empty()) << c.name << ": the file was rewritten with what was read";
    EXPECT_EQ(again.settings, load.settings) << c.name;
  }
}

TEST_F(SettingsFile, CommentsAreNoMistakeAndTheFileStaysAsWritten) {
  const std::string text = "// our school\n{\"serverUrl\": \"https://school.example/zarvo\" /* since March */}\n";
  folder.Write("zarvo/settings.json", text);
  SettingsLoad load = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_EQ(load.settings.serverUrl, "https://school.example/zarvo");
  // Comments are accepted, so Load has no reason to rewrite the file, which would lose them.
  EXPECT_EQ(Read(file), text);
}

TEST_F(SettingsFile, AFileLargerThanTheCapIsNotReadAndKeptAside) {
  // One byte over the cap, 65536 + 1 = 65537, to test the limit at its edge. The size alone must
  // decide, and the message names it instead of a parsing mistake.
  const std::string huge(ZarvoSettingsFile::kMaxFileBytes + 1, '[');
  folder.Write("zarvo/settings.json", huge);
  SettingsLoad load = ZarvoSettingsFile::Load(file);
  EXPECT_EQ(load.settings, ZarvoSettings{});
  ASSERT_EQ(load.problems.size(), 1u);
  EXPECT_EQ(load.problems[0], file.string() + ": not a settings file, '" + file.string() +
                                  "' is 65537 bytes, more than the 65536 it may be (kept as settings.json.bad); "
                                  "using the defaults");
  EXPECT_EQ(std::filesystem::file_size(file.string() + ".bad"), 65537u);
  // The first Load left a small file of defaults in place of the large one.
  EXPECT_TRUE(ZarvoSettingsFile::Load(file).problems.empty());
}

TEST_F(SettingsFile, ASaveKilledPartWayLeavesTheFileWholeAndItsLitterGoesAtTheNextStart) {
  folder.Write("zarvo/settings.json", kSchool);
  folder.Write("zarvo/notes.txt", "a teacher's file beside it");
  ZarvoSettings changed;
  changed.serverUrl = "https://other.example/zarvo";
  // The child is killed by SIGXFSZ once its write passes 64 bytes, so Save never returns and
  // cannot tidy up. The old settings survive because the new text goes to a temporary file first.
  EXPECT_EQ(ZarvoTest::RunInChild(ZarvoTest::ChildRule::KilledWritingPast64Bytes,
                                  [&] { return ZarvoSettingsFile::Save(changed, file); }),
            "child ended by signal " + std::to_string(SIGXFSZ));
  // The three entries are settings.json, notes.txt and the unfinished temporary.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 3) << "the temporary is left";
  SettingsLoad load = ZarvoSettingsFile::Load(file);
  EXPECT_TRUE(load.problems.empty());
  EXPECT_EQ(load.settings.serverUrl, "https://school.example/zarvo");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) names.push_back(entry.path().filename());
  // A directory lists its entries in no fixed order, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  // Load removed the leftover but not the teacher's notes, so its clearing must stay limited to
  // files that a save makes.
  EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "settings.json"}));
}

TEST_F(SettingsFile, AFailedSaveSaysTheSystemsReason) {
  // Writing a file below settings.json turns that path into a folder, which a rename cannot
  // replace with a file.
  folder.Write("zarvo/settings.json/inside.txt", "a folder where the file goes");
  EXPECT_EQ(ZarvoSettingsFile::Save(ZarvoSettings{}, file),
            file.string() + ": could not be written (cannot replace '" + file.string() + "': Is a directory)");
  // The folder is the first descriptor a save opens; its flush fails.
  const std::filesystem::path other = folder.Path() / "elsewhere" / "settings.json";
  // A folder that cannot be flushed counts as a failed save, and the reason names the folder and
  // not the file.
  const std::string failure = ZarvoTest::RunInChild(ZarvoTest::ChildRule::NextOpenedFileCannotBeFlushed,
                                                    [&] { return ZarvoSettingsFile::Save(ZarvoSettings{}, other); });
  EXPECT_EQ(failure, other.string() + ": could not be written (cannot flush the folder '" +
                         other.parent_path().string() + "': Input/output error)");
}

} // namespace
