// The main game's palette on the shipped levels, driven by the pointer and
// the wheel: a tab per category the level offers, every block of every
// page reachable by the wheel and dragged to the canvas, each level's
// palette opening at its top, and the new-variable panel only where the
// level offers variable blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "blocks/editor/CustomScrollRect.h"
#include "blocks/editor/Pyx_EditorScene.h"
#include "blocks/editor/Pyx_UI_NewVariablePanel.h"
#include "blocks/editor/Pyx_UI_SelectionButton.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "engine/core/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/MainGameFixture.h"

using namespace Corvel;
using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

class LevelPalette : public MainGameFixture {
protected:
  void Open(int stage, int level) {
    Forget(scene->OpenLevel(stage, level, eCodeBlocks::Clear), "test");
    Settle();
    Step(2);
  }
  ScrollView* Scroll() const { return Layout().editor.palette->GetComponentInChildren<ScrollView>(); }
  Rect Viewport() const { return Scroll()->Viewport()->WorldRect(); }
  // Down the page by `notches` turns of the wheel, the pointer over the palette.
  void Wheel(float notches) {
    Input::QueueMousePosition(Viewport().Center());
    Step();
    Input::QueueScroll({0, notches});
    Step();
    Step();
  }
  float ScrolledBy() const { return Scroll()->Content()->AnchoredPosition().y; }
  // Top to bottom inside the palette's viewport (the widest pictures run
  // past its right edge, their grip on the left stays in view).
  bool InView(const SceneObject* entry) const {
    const Rect view = Viewport();
    const Rect rect = entry->GetComponent<RectTransform>()->WorldRect();
    return entry->ActiveInHierarchy() && rect.x >= view.x && rect.y >= view.y - 0.5f &&
           rect.y + rect.height <= view.y + view.height + 0.5f;
  }
  std::vector<std::string> TabTitles() const {
    std::vector<std::string> titles;
    for (const auto& tab : Layout().editor.tabs) {
      if (tab->Owner()->ActiveInHierarchy()) titles.push_back(tab->Owner()->GetComponentInChildren<Text>()->GetText());
    }
    return titles;
  }
  std::vector<std::string> BlockEntries() const {
    std::vector<std::string> names;
    for (SceneObject* entry : PaletteShown()) {
      if (!entry->GetComponent<Pyx_UI_NewVariablePanel>() && entry->Name() != "VariableRow") names.push_back(entry->Name());
    }
    return names;
  }
  int BlocksNamed(const std::string& kind) const {
    int count = 0;
    for (auto* block : Layout().editor.env->Owner()->GetComponentsInChildren<I_Pyx_Block>()) {
      if (!block->Transform()->Owner()->IsDestroyRequested() && block->Transform()->Owner()->Name() == kind) ++count;
    }
    return count;
  }
  // As a pupil does: the entry's tab pressed, the wheel turned one notch at
  // a time until the whole picture shows, then the picture dragged to
  // `drop` on the canvas. False when the wheel never brought it into view.
  bool TakeToCanvas(const std::string& kind, Vector2 drop) {
    SceneObject* entry = ShowPaletteEntry(kind);
    if (!entry) return false;
    for (int notch = 0; notch < 60 && !InView(entry); ++notch) Wheel(-1);
    if (!InView(entry)) return false;
    DragAndDrop(Corner(entry) + kGrip, drop);
    Step(2);
    return true;
  }
};

TEST_F(LevelPalette, TheTabsAreTheCategoriesTheLevelOffers) {
  struct Case {
    const char* name;
    int stage;
    int level;
    std::vector<std::string> tabs;
  };
  const Case cases[] = {
      {"a move and the start block", 1, 1, {"동작", "제어"}},
      {"repeats come in", 3, 1, {"동작", "제어"}},
      {"sensors and the operations on them", 6, 1, {"동작", "제어", "감지", "연산"}},
      {"every category", 6, 5, {"동작", "제어", "감지", "연산", "변수"}},
  };
  Enter(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.stage, c.level);
    EXPECT_EQ(TabTitles(), c.tabs);
    // The tabs share the palette's width, side by side from its left edge.
    const Rect palette = Layout().editor.palette->GetComponent<RectTransform>()->WorldRect();
    float right = palette.x;
    for (const auto& tab : Layout().editor.tabs) {
      if (!tab->Owner()->ActiveInHierarchy()) continue;
      const Rect rect = tab->Owner()->GetComponent<RectTransform>()->WorldRect();
      EXPECT_NEAR(rect.x, right, 0.5f);
      EXPECT_NEAR(rect.width, palette.width / static_cast<float>(c.tabs.size()) - 4, 0.5f);
      right = rect.x + rect.width + 4;
    }
    EXPECT_NEAR(right, palette.x + palette.width, 0.5f);
  }
}

// Each block on its category's page, every block of the level on one page.
TEST_F(LevelPalette, EachTabShowsItsOwnCategorysBlocks) {
  const std::map<std::string, std::string> pageOf = {
      {"MoveForward", "동작"}, {"TurnLeft", "동작"}, {"TurnRight", "동작"}, {"Attack", "동작"}, {"Jump", "동작"},
      {"Idle", "동작"}, {"Rescue", "동작"}, {"Destroy", "동작"},
      {"WhenPlayClicked", "제어"}, {"Repeat", "제어"}, {"RepeatForever", "제어"}, {"RepeatUntil", "제어"},
      {"If", "제어"}, {"IfElse", "제어"}, {"Wait", "제어"}, {"BreakLoop", "제어"},
      {"SensorFire", "감지"}, {"SensorRex", "감지"}, {"SensorEnd", "감지"}, {"SensorCant", "감지"},
      {"SensorEggRescue", "감지"}, {"SensorEggDestroy", "감지"},
      {"Random", "연산"}, {"Or", "연산"}, {"And", "연산"}, {"Not", "연산"}, {"Nor", "연산"}, {"Nand", "연산"},
      {"Xor", "연산"}, {"Xnor", "연산"}, {"Sum", "연산"}, {"Minus", "연산"}, {"Multiply", "연산"},
      {"Division", "연산"}, {"Equal", "연산"}, {"BiggerThan", "연산"},
      {"SetVariable", "변수"}, {"AddVariable", "변수"}, {"Variable", "변수"},
  };
  Enter(6, 5);
  std::vector<std::string> offered = BlockEntries();
  std::vector<std::string> onPages;
  for (const auto& tab : Layout().editor.tabs) {
    const std::string title = tab->Owner()->GetComponentInChildren<Text>()->GetText();
    SCOPED_TRACE(title);
    Click(tab->Owner());
    for (SceneObject* entry : PaletteShown()) {
      if (!entry->ActiveInHierarchy() || entry->GetComponent<Pyx_UI_NewVariablePanel>()) continue;
      ASSERT_TRUE(pageOf.contains(entry->Name())) << entry->Name();
      EXPECT_EQ(pageOf.at(entry->Name()), title) << entry->Name();
      onPages.push_back(entry->Name());
    }
  }
  std::sort(offered.begin(), offered.end());
  std::sort(onPages.begin(), onPages.end());
  EXPECT_EQ(onPages, offered) << "every block of the level is on exactly one page";
}

// The wheel brings every block of every page into view, however long the
// page, and each one dragged out lands on the canvas.
TEST_F(LevelPalette, EveryBlockOfTheLevelCanBeScrolledToAndDraggedToTheCanvas) {
  struct Case {
    const char* name;
    int stage;
    int level;
    std::vector<std::string> kinds;  // empty: every block the level offers
    std::size_t offered;
  };
  const Case cases[] = {
      {"the last stage's thirty-nine blocks", 6, 5, {}, 39},
      {"the egg blocks of the last stage's first level", 6, 1, {"Rescue", "SensorEggRescue"}, 0},
  };
  Enter(1, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.stage, c.level);
    std::vector<std::string> kinds = c.kinds.empty() ? BlockEntries() : c.kinds;
    if (c.offered) {
      EXPECT_EQ(kinds.size(), c.offered);
    }
    const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      SCOPED_TRACE(kinds[i]);
      // Spread over the canvas, clear of the start block in its top-left.
      const Vector2 drop{canvas.x + 80 + static_cast<float>(i % 4) * 220, canvas.y + 80 + static_cast<float>(i / 4 % 8) * 90};
      const int before = BlocksNamed(kinds[i]);
      ASSERT_TRUE(TakeToCanvas(kinds[i], drop)) << "the wheel never brought it into view";
      EXPECT_EQ(BlocksNamed(kinds[i]), before + 1);
    }
  }
}

// Whatever page was open and however far it was scrolled, the next level's
// palette opens at its first tab, scrolled to its top.
TEST_F(LevelPalette, EachLevelsPaletteOpensAtItsTop) {
  Enter(6, 1);
  Click(Layout().editor.tabs[0]->Owner());
  Wheel(-8);
  ASSERT_GT(ScrolledBy(), 100) << "the first page scrolled down";
  Open(3, 1);
  EXPECT_FLOAT_EQ(ScrolledBy(), 0);
  const std::vector<std::string> names = BlockEntries();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(InView(ShowPaletteEntry(names.front()))) << names.front();

  Open(6, 5);
  Click(Layout().editor.tabs[1]->Owner());
  Wheel(-8);
  ASSERT_GT(ScrolledBy(), 100) << "the control page scrolled down";
  Click(Layout().editor.tabs[2]->Owner());
  EXPECT_FLOAT_EQ(ScrolledBy(), 0) << "another tab opens at its top too";
}

// A notch of the wheel moves the palette by about one block picture and
// its gap, not a third of one.
TEST_F(LevelPalette, ANotchOfTheWheelScrollsAboutOneBlock) {
  Enter(6, 5);
  Click(Layout().editor.tabs[3]->Owner());  // fourteen operations: the longest page
  const std::vector<SceneObject*> shown = PaletteShown();
  std::vector<SceneObject*> page;
  for (SceneObject* entry : shown) {
    if (entry->ActiveInHierarchy()) page.push_back(entry);
  }
  ASSERT_GE(page.size(), 3u);
  const float pitch = Corner(page[0]).y - Corner(page[1]).y;
  Wheel(-2);
  EXPECT_NEAR(ScrolledBy(), 2 * Pyx_EditorScene::kPaletteWheelStep, 1.0f);
  EXPECT_GT(Pyx_EditorScene::kPaletteWheelStep, 0.8f * pitch);
  EXPECT_LT(Pyx_EditorScene::kPaletteWheelStep, 1.5f * pitch);
  Wheel(2);
  EXPECT_NEAR(ScrolledBy(), 0, 1.0f);
}

// A line at the palette's foot takes its room from the scroll, which still
// reaches the last block above it; hidden, it gives the room back.
TEST_F(LevelPalette, ANoteAtThePalettesFootLeavesEveryBlockReachable) {
  Enter(6, 5);
  const Rect before = Viewport();
  Layout().SetPaletteNote("남은 블록 3개");
  Step(2);
  const SceneObject* note = Layout().paletteNote->Owner();
  ASSERT_TRUE(note->ActiveInHierarchy());
  EXPECT_EQ(Layout().paletteNote->GetText(), "남은 블록 3개");
  const Rect strip = note->Parent()->GetComponent<RectTransform>()->WorldRect();
  const Rect palette = Layout().editor.palette->GetComponent<RectTransform>()->WorldRect();
  EXPECT_NEAR(strip.y, palette.y, 0.5f) << "at the palette's foot";
  EXPECT_NEAR(Viewport().y, strip.YMax(), 0.5f) << "the blocks end above it";
  Click(Layout().editor.tabs[3]->Owner());
  std::vector<std::string> operations;
  for (SceneObject* entry : PaletteShown()) {
    if (entry->ActiveInHierarchy()) operations.push_back(entry->Name());
  }
  ASSERT_FALSE(operations.empty());
  const Rect canvas = Layout().editor.codeScroll->Owner()->GetComponent<RectTransform>()->WorldRect();
  EXPECT_TRUE(TakeToCanvas(operations.back(), canvas.Center())) << operations.back();
  Layout().SetPaletteNote("");
  Step(2);
  EXPECT_FALSE(note->ActiveInHierarchy());
  EXPECT_NEAR(Viewport().y, before.y, 0.5f);
  EXPECT_NEAR(Viewport().height, before.height, 0.5f);
}

TEST_F(LevelPalette, TheNewVariablePanelShowsOnlyWhereTheLevelOffersVariableBlocks) {
  struct Case {
    const char* name;
    int stage;
    int level;
    bool shown;
  };
  const Case cases[] = {
      {"the first level after start-up", 1, 1, false},
      {"the last stage's first level", 6, 1, false},
      {"a level with variables", 6, 4, true},
      {"and the first level again", 1, 1, false},
  };
  bool entered = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!entered) Enter(c.stage, c.level);
    else Open(c.stage, c.level);
    entered = true;
    // Every tab pressed in turn: the panel never shows where it should not.
    bool seen = false;
    for (const auto& tab : Layout().editor.tabs) {
      if (!tab->Owner()->ActiveInHierarchy()) continue;
      Click(tab->Owner());
      seen = seen || Layout().editor.newVariablePanel->Owner()->ActiveInHierarchy();
    }
    EXPECT_EQ(seen, c.shown);
  }
}

} // namespace
