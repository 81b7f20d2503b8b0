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

// As short as the shortest but with an egg wrong or left alone is not the
// best program; a longer one says the shortest as before.
TEST(ZvBestProgramMarkText, TheMarkNeedsEveryEggRight) {
  EXPECT_EQ(ZvBestProgramMark::Text(6, 6, false), "블록 6개 — 알을 모두 알맞게 다뤄야 최고예요");
  EXPECT_EQ(ZvBestProgramMark::Text(7, 6, false), "블록 7개 — 가장 짧은 프로그램은 6개");
  EXPECT_EQ(ZvBestProgramMark::EggText({2, 1, 0}), "알: 알맞게 2개 · 잘못 1개 · 그대로 0개");
}

class ZvBestProgramMarkLine : public ZarvoTest::WorldFixture {};

TEST_F(ZvBestProgramMarkLine, IsMadeOnceAndHiddenWhereNoShortestIsKnown) {
  Corvel::SceneObject* popup = Corvel::SceneObject::Create("Popup_Result");
  ZvBestProgramMark::Show(*popup, 7, 6);
  ZvBestProgramMark::Show(*popup, 9, 6);
  // The mark's line and the eggs' line under it.
  ASSERT_EQ(popup->ChildCount(), 2u);
  Corvel::SceneObject* line = popup->GetTransform()->Find(ZvBestProgramMark::kObjectName)->Owner();
  Corvel::SceneObject* eggs = popup->GetTransform()->Find(ZvBestProgramMark::kEggsObjectName)->Owner();
  EXPECT_TRUE(line->ActiveSelf());
  EXPECT_FALSE(eggs->ActiveSelf()) << "a level without eggs says nothing of them";
  const Corvel::Text* text = line->GetComponent<Corvel::Text>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetText(), "블록 9개 — 가장 짧은 프로그램은 6개");
  ZvBestProgramMark::Show(*popup, 6, 6, {1, 0, 1});
  EXPECT_TRUE(eggs->ActiveSelf());
  EXPECT_EQ(eggs->GetComponent<Corvel::Text>()->GetText(), "알: 알맞게 1개 · 잘못 0개 · 그대로 1개");
  EXPECT_EQ(text->GetText(), "블록 6개 — 알을 모두 알맞게 다뤄야 최고예요");
  ZvBestProgramMark::Show(*popup, 9, std::nullopt);
  EXPECT_EQ(popup->ChildCount(), 2u);
  EXPECT_FALSE(line->ActiveSelf());
  EXPECT_FALSE(eggs->ActiveSelf());
}

} // namespace
