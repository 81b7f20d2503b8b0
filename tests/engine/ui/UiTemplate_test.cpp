// Layouts written as templates build working UI, and copies of UI objects
// keep every setting (the palette and the block duplicator rely on it).
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Builds UI in two ways, from JSON text and by copying live objects, and checks that the settings
// arrive and the result works. The first test parses kWindow into a Template, instantiates it and
// reads back component fields, world rectangles and a ray hit. The second sets up a block with a
// layout group and a dropdown in code, copies it with Instantiate and compares the copy with its
// source. World rectangles are expected in the units of the 1920 x 1080 screen.
const char* kWindow = R"({
  "name": "Window", "id": "window",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 4}},
    {"type": "CanvasScaler", "fields": {"matchWidthOrHeight": 1}},
    {"type": "GraphicRaycaster"}],
  "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                            "anchoredPosition": [0, -20], "sizeDelta": [-40, 60]}},
      {"type": "Text", "fields": {"text": "다음", "fontSize": 32, "alignment": 4, "color": "#FFFFFFFF"}}]},
    {"name": "Next", "id": "next", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [200, 80]}},
      {"type": "Image", "fields": {"sprite": "05. Gui/Button", "type": 1, "border": [12, 12, 12, 12],
                                    "pixelsPerUnitMultiplier": 2}},
      {"type": "Button", "fields": {"onClickTarget": "window", "onClickComponent": "Canvas",
                                     "onClickMethod": "Missing"}}]}
  ]
})";

class UiTemplateTest : public UiFixture {};

} // namespace

TEST_F(UiTemplateTest, ALayoutBuildsCanvasTextAndButton) {
  std::optional<Template> layout = Template::ParseText(kWindow, "05. Gui/Window.json");
  // A failed parse reports the last log message. The log is tested for entries first, because
  // there is no last one to read in an empty log.
  ASSERT_TRUE(layout.has_value()) << (log->Entries().empty() ? "" : log->Entries().back().message);
  SceneObject* window = layout->Instantiate();
  auto* canvas = window->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->SortingOrder(), 4);
  SceneObject* title = window->FindChild("Title");
  auto* text = title->GetComponent<Text>();
  EXPECT_EQ(text->GetText(), "다음");
  EXPECT_EQ(text->FontSize(), 32);
  // The template stores enums as numbers: alignment 4 has to come out as MiddleCenter, and type 1
  // of the image further down as Sliced.
  EXPECT_EQ(text->Alignment(), TextAnchor::MiddleCenter);
  Rect titleRect = static_cast<RectTransform*>(title->GetTransform())->WorldRect();
  // The title is stretched across the top: width 1920 - 40 = 1880 around the middle gives x
  // 20..1900, and the top edge at 1080 - 20 = 1060 with height 60 gives y from 1000.
  EXPECT_TRUE(ApproxEqual(titleRect.Min(), {20, 1000}));
  EXPECT_TRUE(ApproxEqual(titleRect.Max(), {1900, 1060}));
  auto* image = window->FindChild("Next")->GetComponent<Image>();
  EXPECT_EQ(image->Type(), ImageType::Sliced);
  EXPECT_EQ(image->Border(), (ImageBorder{12, 12, 12, 12}));
  auto hits = GraphicRaycaster::RaycastAll(*world, {960, 540});
  // The screen centre lies in the 200 x 80 button and far below the title, so exactly one graphic
  // may answer.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].Object()->Name(), "Next");
  // The template names its target by the id "window", which has to resolve to the root of this
  // instance. The button is never pressed here, so its method name plays no part.
  EXPECT_EQ(window->FindChild("Next")->GetComponent<Button>()->ClickTarget(), window);
}

TEST_F(UiTemplateTest, ACopyOfAUiObjectKeepsItsRectangleAndWidgets) {
  Canvas* canvas = MakeCanvas();
  RectTransform* block = MakeRect("Block", canvas->Owner(), {120, -80}, {150, 70});
  block->SetPivot({0, 1});
  block->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  auto* layout = block->Owner()->AddComponent<VerticalLayoutGroup>();
  layout->SetPadding({15, 0, 5, 0});
  RectTransform* input = MakeRect("Input", block->Owner(), {0, 0}, {70, 40});
  auto* dropdown = input->Owner()->AddComponent<Dropdown>();
  dropdown->SetOptionTexts({"A", "B"});
  // Picks the second option, so a copy that fell back to the first would be noticed.
  dropdown->SetValueWithoutNotify(1);
  // The copy goes under the same canvas as the source, so their world rectangles can be compared
  // directly.
  SceneObject* copy = Instantiate(*block->Owner(), canvas->Owner());
  auto* copyRect = static_cast<RectTransform*>(copy->GetTransform());
  EXPECT_EQ(copyRect->Pivot(), (Vector2{0, 1}));
  EXPECT_TRUE(ApproxEqual(copyRect->WorldRect().Min(), block->WorldRect().Min()));
  EXPECT_TRUE(ApproxEqual(copyRect->Size(), {150, 70}));
  EXPECT_EQ(copy->GetComponent<VerticalLayoutGroup>()->Padding(), (RectOffset{15, 0, 5, 0}));
  // Looked up beneath the copy, so this is the copied dropdown and not the source's own.
  auto* copiedDropdown = copy->FindChild("Input")->GetComponent<Dropdown>();
  EXPECT_EQ(copiedDropdown->OptionTexts(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(copiedDropdown->Value(), 1);
}
