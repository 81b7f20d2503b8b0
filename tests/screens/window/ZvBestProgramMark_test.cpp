// The clear popup's line on the program's size, its words for a program
// longer than the shortest known and for one as short, and none where the
// level names no shortest program.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/window/ZvBestProgramMark.h"
#include "support/WorldFixture.h"

namespace {

using namespace Halvorn::Zarvo;

TEST(ZvBestProgramMarkText, SaysTheBlocksAgainstTheShortestOrMarksTheShortest) {
  struct Case {
    int blocks;
    int shortest;
    const char* says;
  };
  const Case cases[] = {
      {7, 6, "블록 7개 — 가장 짧은 프로그램은 6개"},
      {6, 6, "블록 6개 — 가장 짧은 프로그램이에요!"},
      {5, 6, "블록 5개 — 가장 짧은 프로그램이에요!"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZvBestProgramMark::Text(c.blocks, c.shortest), c.says) << c.blocks;
}

class ZvBestProgramMarkLine : public ZarvoTest::WorldFixture {};

TEST_F(ZvBestProgramMarkLine, IsMadeOnceAndHiddenWhereNoShortestIsKnown) {
  Corvel::SceneObject* popup = Corvel::SceneObject::Create("Popup_Result");
  ZvBestProgramMark::Show(*popup, 7, 6);
  ZvBestProgramMark::Show(*popup, 9, 6);
  ASSERT_EQ(popup->ChildCount(), 1u);
  Corvel::SceneObject* line = popup->GetChild(0);
  EXPECT_TRUE(line->ActiveSelf());
  const Corvel::Text* text = line->GetComponent<Corvel::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "블록 9개 — 가장 짧은 프로그램은 6개");
  ZvBestProgramMark::Show(*popup, 9, std::nullopt);
  EXPECT_EQ(popup->ChildCount(), 1u);
  EXPECT_FALSE(line->ActiveSelf());
}

} // namespace
