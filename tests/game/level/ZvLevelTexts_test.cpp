/*
 * Checks the level texts from both sides: the shipped file must load complete, and malformed or
 * absent files must yield nothing plus an error that tells the cause. The failure cases go through
 * a temporary folder, so the shipped file is not touched.
 */
#include "game/level/ZvLevelTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/TempFolder.h"

namespace {

using Halvorn::Zarvo::ZvLevelTexts;

TEST(ZvLevelTextsTest, TheShippedFileHasTwoTutorialPagesAndATitleAndGoalForEveryLevel) {
  std::string error;
  auto texts = ZvLevelTexts::LoadShipped(&error);
  ASSERT_TRUE(texts) << error;
  // Fatal on a mismatch, because the next lines index pages 0 and 1 directly.
  ASSERT_EQ(texts->tutorial.size(), 2u);
  EXPECT_FALSE(texts->tutorial[0].empty());
  EXPECT_FALSE(texts->tutorial[1].empty());
  EXPECT_EQ(texts->levels.size(), 30u);
  std::set<std::string> titles;
  for (int stage = 1; stage <= 6; ++stage) {
    for (int level = 1; level <= 5; ++level) {
      const auto* text = texts->Find(stage, level);
      ASSERT_NE(text, nullptr) << stage << "-" << level;
      EXPECT_FALSE(text->goal.empty()) << stage << "-" << level;
      // insert() returns false in second when the title is already in the set, so a repeat in any
      // stage fails here.
      EXPECT_TRUE(titles.insert(text->title).second) << "title used twice: " << text->title;
    }
  }
  EXPECT_EQ(texts->Find(1, 1)->title, "첫 걸음");
  EXPECT_EQ(texts->Find(7, 1), nullptr);
}

TEST(ZvLevelTextsTest, AFileOfAnotherShapeGivesNothingAndSaysWhy) {
  struct Case {
    const char* content;
    const char* why;
  };
  const Case cases[] = {
      {"{\"tutorial\": [\"a\", \"b\"], \"levels\": [", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {"{\"tutorial\": [\"a\"]}", "needs the lists"},
      {"{\"tutorial\": [3], \"levels\": []}", "a tutorial page is not a text"},
      {"{\"tutorial\": [], \"levels\": [{\"stage\": 1, \"level\": 1, \"title\": \"t\", \"goal\": \"g\"},"
       " {\"stage\": 1, \"level\": 2, \"title\": \"t\"}]}",
       "level 2 needs a stage, a level, a title and a goal"},
  };
  ZarvoTest::TempFolder folder;
  // Each case overwrites the same texts.json and starts with an empty error, so a message cannot
  // linger from the case before. In the last case the first entry is complete and the second lacks
  // only its goal, so the error has to point at level 2.
  for (const Case& bad : cases) {
    folder.Write("texts.json", bad.content);
    std::string error;
    EXPECT_FALSE(ZvLevelTexts::Load(folder.Path() / "texts.json", &error)) << bad.content;
    EXPECT_NE(error.find(bad.why), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(ZvLevelTexts::Load(folder.Path() / "none.json", &error));
  EXPECT_NE(error.find("none.json: cannot be read"), std::string::npos) << error;
}

} // namespace
