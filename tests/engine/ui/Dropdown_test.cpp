// Dropdowns: options, the value index with -1 for none, the caption, and the
// opened list whose items choose an option.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Centre of the 1920 x 1080 screen and of the dropdown placed there. The scale is 1 at that size,
// so canvas units can be added to it as pixels.
constexpr Vector2 kCentre{960, 540};

// Sets up a 200 x 40 dropdown with a caption but no template or options. Tests that don't call
// AddTemplate exercise the list the dropdown makes by itself.
class DropdownTest : public UiFixture {
protected:
  DropdownTest() {
    MakeEventSystem();
    canvas = MakeCanvas();
    Image* background = MakeImage("Dropdown", canvas->Owner(), {0, 0}, {200, 40});
    RectTransform* labelRect = RectTransform::Create("Label", Owner(background));
    labelRect->SetAnchors({0, 0}, {1, 1});
    labelRect->SetSizeDelta({0, 0});
    caption = labelRect->Owner()->AddComponent<Text>();
    dropdown = Owner(background)->AddComponent<Dropdown>();
    dropdown->SetCaptionText(caption);
    dropdown->onValueChanged.AddListener([this](int value) { heard.push_back(value); });
  }

  // A template as layouts build it: an inactive list with one item that has
  // a toggle and a label, under the dropdown.
  void AddTemplate() {
    // Anchored along the dropdown's bottom edge with its pivot at the top, the list hangs down
    // from y 540 - 20 = 520.
    RectTransform* list = RectTransform::Create("Template", dropdown->Owner());
    list->SetAnchors({0, 0}, {1, 0});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 150});
    list->Owner()->AddComponent<Image>();
    RectTransform* content = RectTransform::Create("Content", list->Owner());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 30});
    RectTransform* item = RectTransform::Create("Item", content->Owner());
    item->SetAnchors({0, 1}, {1, 1});
    item->SetPivot({0.5f, 1});
    item->SetSizeDelta({0, 30});
    item->Owner()->AddComponent<Image>();
    item->Owner()->AddComponent<Toggle>();
    RectTransform* itemLabel = RectTransform::Create("Item Label", item->Owner());
    auto* text = itemLabel->Owner()->AddComponent<Text>();
    dropdown->SetTemplate(list);
    dropdown->SetItemText(text);
    // The template must stay inactive even while a list is shown, since the opened list is a
    // separate object; ATemplateGivesTheListItsShape checks this.
    list->Owner()->SetActive(false);
  }

  Canvas* canvas = nullptr;
  Text* caption = nullptr;
  Dropdown* dropdown = nullptr;
  // Values passed to onValueChanged, in order. An empty vector proves that a change was silent.
  std::vector<int> heard;
};

// Reads what the opened list shows, not the options behind it. Each item needs a Text on or
// beneath it.
std::vector<std::string> ItemLabels(const Dropdown& dropdown) {
  std::vector<std::string> labels;
  for (Toggle* item : dropdown.Items()) labels.push_back(item->Owner()->GetComponentInChildren<Text>()->GetText());
  return labels;
}

} // namespace

// Adding options must not choose the first one: the value stays at -1 and the caption empty until
// something is chosen.
TEST_F(DropdownTest, StartsWithNothingChosen) {
  EXPECT_EQ(dropdown->Value(), Dropdown::kNone);
  EXPECT_EQ(dropdown->SelectedText(), "");
  dropdown->AddOptions({"A", "B", "C"});
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(caption->GetText(), "");
}

// Four calls to SetValue give three notifications. Setting 1 again changes nothing and stays
// silent, and listeners hear the clamped values, 2 for 7 and -1 for -5, not the arguments.
TEST_F(DropdownTest, ValueChoosesAnOptionAndTheCaptionShowsIt) {
  dropdown->AddOptions({"앞으로", "뒤로", "점프"});
  dropdown->SetValue(1);
  EXPECT_EQ(caption->GetText(), "뒤로");
  EXPECT_EQ(dropdown->SelectedText(), "뒤로");
  dropdown->SetValue(1);
  dropdown->SetValue(7);  // past the end: the last option
  EXPECT_EQ(dropdown->Value(), 2);
  dropdown->SetValue(-5);  // below: none
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(caption->GetText(), "");
  EXPECT_EQ(heard, (std::vector<int>{1, 2, -1}));
}

// Clearing resets the value without notifying, so the 1 from SetValue remains the sole entry. With
// no options left, even 0 is clamped to -1.
TEST_F(DropdownTest, ClearingTheOptionsLeavesNone) {
  dropdown->AddOptions({"x", "y"});
  dropdown->SetValue(1);
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_EQ(caption->GetText(), "");
  EXPECT_EQ(heard, (std::vector<int>{1}));
  dropdown->SetValue(0);
  EXPECT_EQ(dropdown->Value(), -1);
}

TEST_F(DropdownTest, RefreshShownValueRereadsEditedOptions) {
  dropdown->AddOptions({"old"});
  dropdown->SetValueWithoutNotify(0);
  // This is a copy, so editing it does not touch the dropdown until SetOptions hands it back.
  // SetOptions then keeps the value 0 and refreshes the caption without notifying.
  auto options = dropdown->Options();
  options[0].text = "new";
  dropdown->SetOptions(options);
  EXPECT_EQ(caption->GetText(), "new");
  EXPECT_TRUE(heard.empty());
}

TEST_F(DropdownTest, AClickOpensAListAndAnItemClickChoosesAndCloses) {
  dropdown->AddOptions({"A", "B", "C"});
  dropdown->SetValue(0);
  // Drops the notification from SetValue(0), so that the last check sees just the one from the
  // item click.
  heard.clear();
  Click(kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(ItemLabels(*dropdown), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_TRUE(dropdown->Items()[0]->IsOn());
  EXPECT_FALSE(dropdown->Items()[1]->IsOn());
  // The list opens below the dropdown, one 40-unit row per option.
  Click(kCentre + Vector2{0, -20 - 40 - 20});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(caption->GetText(), "B");
  EXPECT_EQ(heard, (std::vector<int>{1}));
  // The list counts as closed at once, but its object is looked for only after a frame has passed,
  // when it must be gone.
  Step();
  EXPECT_EQ(world->Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, AClickPastTheListClosesItWithoutChoosing) {
  dropdown->AddOptions({"A", "B"});
  Click(kCentre);
  ASSERT_TRUE(dropdown->IsExpanded());
  Click({100, 1000});
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->Value(), -1);
  EXPECT_TRUE(heard.empty());
}

// The cover sorts at 100 and spans y 380 to 580, over both the dropdown and the place where its
// list opens. The list is opened with Show() because the cover also lies over the centre, where a
// click would go. The ray at y 500 meets the middle of the first row, and its label must come
// before the cover.
TEST_F(DropdownTest, TheListSitsAboveEveryOtherCanvas) {
  Canvas* top = MakeCanvas("Top", 100);
  MakeImage("Cover", top->Owner(), {0, -60}, {400, 200});
  dropdown->AddOptions({"A", "B"});
  dropdown->Show();
  auto hits = GraphicRaycaster::RaycastAll(*world, kCentre + Vector2{0, -40});
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].Object()->Name(), "Item Label");
}

// The rows follow the template's item height of 30 instead of the 40 used without a template, and
// the first row starts at the dropdown's bottom edge, y 520.
TEST_F(DropdownTest, ATemplateGivesTheListItsShape) {
  AddTemplate();
  dropdown->AddOptions({"하나", "둘", "셋"});
  dropdown->SetValue(2);
  dropdown->Show();
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->List()->Name(), "Dropdown List");
  EXPECT_EQ(ItemLabels(*dropdown), (std::vector<std::string>{"하나", "둘", "셋"}));
  EXPECT_TRUE(dropdown->Items()[2]->IsOn());
  EXPECT_FALSE(dropdown->Template()->Owner()->ActiveSelf());
  // Rows stack 30 units apart from the list's top, under the dropdown.
  Rect first = dropdown->Items()[0]->GetRectTransform()->WorldRect();
  Rect second = dropdown->Items()[1]->GetRectTransform()->WorldRect();
  EXPECT_NEAR(first.YMax(), 520.0f, 1e-3f);
  EXPECT_NEAR(first.YMax() - second.YMax(), 30.0f, 1e-3f);
  // No click here: turning the toggle on is itself what chooses the option and closes the list.
  dropdown->Items()[1]->SetIsOn(true);
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_FALSE(dropdown->IsExpanded());
}
