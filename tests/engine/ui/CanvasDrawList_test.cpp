// What a renderer is handed: graphics in drawing order with their screen
// corners, final colours, pictures and borders, text lines, effect copies,
// clip rectangles, and an input field's selection and caret.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Wraps CanvasDrawList::BuildAll for the world that UiFixture provides. A list is a snapshot:
// after a test changes a component it calls Lists() again, and items taken from an earlier list
// still describe the earlier state.
class CanvasDrawListTest : public UiFixture {
protected:
  std::vector<CanvasDrawList> Lists() { return CanvasDrawList::BuildAll(*world); }
  // Flattens a list into object names in drawing order, with "*" after each effect copy, so one
  // comparison checks order and copies together. An object that draws several items appears once
  // for each of them.
  static std::vector<std::string> Order(const CanvasDrawList& list) {
    std::vector<std::string> names;
    for (const DrawItem& item : list.items) names.push_back(item.object->Name() + (item.effect ? "*" : ""));
    return names;
  }
  // Returns the first item of the given kind. The reference points into the list, so the list must
  // be a named variable that outlives it. When nothing matches, the failure is recorded and a
  // static empty item comes back, which keeps the reference valid and lets the test run on.
  static const DrawItem& Find(const CanvasDrawList& list, DrawItemKind kind) {
    for (const DrawItem& item : list.items) {
      if (item.kind == kind) return item;
    }
    static DrawItem none;
    ADD_FAILURE() << "no item of kind " << static_cast<int>(kind);
    return none;
  }
};

} // namespace

// "Top" is created first but sorts at 5, so it must come out second: sortingOrder decides, not
// creation order. Within a canvas the walk goes depth first, which puts Icon, a child of Panel,
// ahead of Panel's sibling Later. An inactive object leaves no item at all.
TEST_F(CanvasDrawListTest, CanvasesDrawBottomFirstAndObjectsBeforeTheirChildren) {
  Canvas* top = MakeCanvas("Top", 5);
  Canvas* bottom = MakeCanvas("Bottom", 0);
  Image* panel = MakeImage("Panel", bottom->Owner(), {0, 0}, {200, 200});
  MakeImage("Icon", Owner(panel), {0, 0}, {50, 50});
  MakeImage("Later", bottom->Owner(), {0, 0}, {10, 10});
  MakeImage("Popup", top->Owner(), {0, 0}, {300, 100});
  MakeImage("Hidden", bottom->Owner(), {0, 0}, {10, 10})->Owner()->SetActive(false);
  auto lists = Lists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].canvas, bottom);
  EXPECT_EQ(Order(lists[0]), (std::vector<std::string>{"Panel", "Icon", "Later"}));
  EXPECT_EQ(Order(lists[1]), (std::vector<std::string>{"Popup"}));
  EXPECT_EQ(lists[1].sortingOrder, 5);
}

// At 1280 x 720 one canvas unit is 2/3 of a pixel, so the 150 x 60 image becomes 100 x 40 pixels
// around the screen centre (640, 360). That gives (590, 340) for corner 0, the lower left, and
// (690, 380) for corner 2, the upper right.
TEST_F(CanvasDrawListTest, CornersAreScreenPixelsAndColoursCombineGroupAlphas) {
  Screen::SetSize(1280, 720);
  Canvas* canvas = MakeCanvas();
  Image* outer = MakeImage("Outer", canvas->Owner(), {0, 0}, {300, 300});
  Image* inner = MakeImage("Inner", Owner(outer), {0, 0}, {150, 60});
  Owner(outer)->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Owner(inner)->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  inner->SetColor({1, 0, 0, 0.8f});
  auto lists = Lists();
  // Item 1 is Inner, because its parent Outer draws first. Its alpha is its own 0.8 times both
  // groups' 0.5, its own object's and its parent's: 0.8 * 0.5 * 0.5 = 0.2.
  const DrawItem& item = lists[0].items[1];
  EXPECT_TRUE(ApproxEqual(item.color, {1, 0, 0, 0.2f}));
  EXPECT_TRUE(ApproxEqual(Vector2{item.corners[0].x, item.corners[0].y}, {590, 340}, 1e-3f));
  EXPECT_TRUE(ApproxEqual(Vector2{item.corners[2].x, item.corners[2].y}, {690, 380}, 1e-3f));
  EXPECT_FALSE(item.clipped);
}

// The state tint is multiplied into the colour while the list is built, and the image's own colour
// must stay as it was set. Were the tint written back, each change of state would multiply on top
// of the last.
TEST_F(CanvasDrawListTest, ButtonStatesTintTheDrawnColourOnly) {
  MakeEventSystem();
  Canvas* canvas = MakeCanvas();
  Image* image = MakeImage("Button", canvas->Owner(), {0, 0}, {100, 100});
  image->SetColor({0.5f, 1, 1, 1});
  auto* button = Owner(image)->AddComponent<Button>();
  PressMouse({960, 540});
  EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
  float pressed = button->Colors().pressedColor.r;
  auto lists = Lists();
  // The red channel of pressedColor stands in for green and blue as well, so this expectation
  // holds as long as the default pressed colour is an opaque grey.
  EXPECT_TRUE(ApproxEqual(lists[0].items[0].color, {0.5f * pressed, pressed, pressed, 1}));
  EXPECT_TRUE(ApproxEqual(image->GetColor(), {0.5f, 1, 1, 1}));
  button->SetInteractable(false);
  // No frame passes between disabling the button and rebuilding, so the disabled tint has to show
  // at once. The image's alpha is 1, which leaves disabledColor's alpha unchanged in the product.
  lists = Lists();
  EXPECT_NEAR(lists[0].items[0].color.a, button->Colors().disabledColor.a, 1e-4f);
}

// The item carries the border twice: as set on the image, and as drawn on screen. The drawn one is
// divided by the pixels-per-unit multiplier and then scaled with the canvas: left 20 / 2 * 2/3 =
// 6.67 pixels, bottom 30 / 2 * 2/3 = 10. The border's second number is therefore the bottom.
TEST_F(CanvasDrawListTest, SlicedPicturesCarryTheirBordersInScreenPixels) {
  Screen::SetSize(1280, 720);
  Canvas* canvas = MakeCanvas();
  Image* header = MakeImage("Header", canvas->Owner(), {0, 0}, {150, 70});
  header->SetSprite("03. Blocks/Header");
  header->SetType(ImageType::Sliced);
  header->SetBorder({20, 30, 20, 10});
  header->SetPixelsPerUnitMultiplier(2);
  auto lists = Lists();
  const DrawItem& item = lists[0].items[0];
  EXPECT_EQ(item.picture, "03. Blocks/Header");
  EXPECT_EQ(item.imageType, ImageType::Sliced);
  EXPECT_EQ(item.border, (ImageBorder{20, 30, 20, 10}));
  EXPECT_NEAR(item.screenBorder.left, 10 * 2.0f / 3.0f, 1e-4f);
  EXPECT_NEAR(item.screenBorder.bottom, 15 * 2.0f / 3.0f, 1e-4f);
}

// A Shadow adds one copy and an Outline four, all placed directly before their own graphic, so
// Input's copies still draw over Header.
TEST_F(CanvasDrawListTest, ShadowsAndOutlinesDrawCopiesBeneathTheirGraphic) {
  Canvas* canvas = MakeCanvas();
  Image* header = MakeImage("Header", canvas->Owner(), {0, 0}, {100, 50});
  header->SetColor({1, 1, 1, 0.5f});
  auto* shadow = Owner(header)->AddComponent<Shadow>();
  shadow->SetEffectColor({0, 1, 0, 1});
  shadow->SetEffectDistance({-6, -6});
  Image* input = MakeImage("Input", canvas->Owner(), {300, 0}, {70, 40});
  Owner(input)->AddComponent<Outline>()->SetEffectDistance({2, 2});
  auto lists = Lists();
  EXPECT_EQ(Order(lists[0]), (std::vector<std::string>{"Header*", "Header", "Input*", "Input*", "Input*", "Input*", "Input"}));
  const DrawItem& copy = lists[0].items[0];
  // The copy takes the effect's colour, with its alpha multiplied by the graphic's: 1 * 0.5.
  // Header's lower left corner is at (960 - 50, 540 - 25) = (910, 515), and the distance of -6 on
  // both axes moves the copy's to (904, 509).
  EXPECT_TRUE(ApproxEqual(copy.color, {0, 1, 0, 0.5f}));
  EXPECT_TRUE(ApproxEqual(Vector2{copy.corners[0].x, copy.corners[0].y}, {904, 509}));
  shadow->SetEnabled(false);
  lists = Lists();
  EXPECT_EQ(Order(lists[0]).front(), "Header");
}

// Viewport covers x 860 to 1060 and InnerMask x 960 to 1160, both with y 440 to 640. Nested masks
// intersect, which leaves Visible the clip rectangle at (960, 440), 100 wide and 200 high. Away is
// centred at y 1040, wholly outside, and gets no item. A mask does not clip the graphic on its own
// object, and InnerMask has no graphic to list.
TEST_F(CanvasDrawListTest, MasksClipTheirDescendantsAndDropWhatIsOutside) {
  Canvas* canvas = MakeCanvas();
  Image* viewport = MakeImage("Viewport", canvas->Owner(), {0, 0}, {200, 200});
  Owner(viewport)->AddComponent<RectMask>();
  RectTransform* inner = MakeRect("InnerMask", Owner(viewport), {100, 0}, {200, 200});
  inner->Owner()->AddComponent<RectMask>();
  MakeImage("Visible", inner->Owner(), {-50, 0}, {20, 20});
  MakeImage("Away", Owner(viewport), {0, 500}, {20, 20});
  auto lists = Lists();
  EXPECT_EQ(Order(lists[0]), (std::vector<std::string>{"Viewport", "Visible"}));
  EXPECT_FALSE(lists[0].items[0].clipped);
  EXPECT_EQ(lists[0].items[1].clipRect, (Rect{960, 440, 100, 200}));
}

// With a scale of 2/3, font size 21 becomes 14 pixels and the 300 x 60 rectangle becomes 200 x 40
// around (640, 360), so its top edge is at y 380. A line's origin is its left end at the top of
// the line: the first starts at 380 and the next one lineHeight lower, since y grows upwards.
TEST_F(CanvasDrawListTest, TextCarriesItsLinesInScreenPixels) {
  Screen::SetSize(1280, 720);
  Canvas* canvas = MakeCanvas();
  RectTransform* rect = MakeRect("Label", canvas->Owner(), {0, 0}, {300, 60});
  auto* text = rect->Owner()->AddComponent<Text>();
  text->SetText("앞으로\n가기");
  text->SetFontSize(21);
  text->SetAlignment(TextAnchor::UpperCenter);
  auto lists = Lists();
  const DrawItem& item = lists[0].items[0];
  ASSERT_EQ(item.kind, DrawItemKind::Text);
  EXPECT_EQ(item.text.fontPath, text->GetFont().Path());
  EXPECT_NEAR(item.text.pixelSize, 14.0f, 1e-4f);
  ASSERT_EQ(item.text.lines.size(), 2u);
  EXPECT_EQ(item.text.lines[1].text, "가기");
  // The font measures in canvas units, so the width is scaled by 2/3 before it is compared with
  // pixels. Centring then puts the line's left end half that width left of 640.
  float width = text->GetFont().MeasureWidth("앞으로") * 2.0f / 3.0f;
  EXPECT_NEAR(item.text.lines[0].width, width, 1e-3f);
  EXPECT_NEAR(item.text.lines[0].origin.x, 640 - width / 2, 1e-3f);
  EXPECT_NEAR(item.text.lines[0].origin.y, 380, 1e-3f);
  EXPECT_NEAR(item.text.lines[1].origin.y, 380 - item.text.lineHeight, 1e-3f);
}

// The selection and the caret are listed under the text's object, not the field's, so the names
// alone show "Text" three times and the kinds must be checked to prove the order.
TEST_F(CanvasDrawListTest, AFocusedInputFieldShowsSelectionUnderAndCaretOverItsText) {
  MakeEventSystem();
  Canvas* canvas = MakeCanvas();
  Image* box = MakeImage("Field", canvas->Owner(), {0, 0}, {300, 40});
  RectTransform* textRect = RectTransform::Create("Text", Owner(box));
  // Stretched anchors with a zero size delta make the text fill the box exactly, so its left edge
  // is the box's: 960 - 150 = 810. The caret check at the end counts from there.
  textRect->SetAnchors({0, 0}, {1, 1});
  textRect->SetSizeDelta({0, 0});
  auto* text = textRect->Owner()->AddComponent<Text>();
  auto* field = Owner(box)->AddComponent<InputField>();
  field->SetTextComponent(text);
  field->SetTextWithoutNotify("가나다");
  Click({960, 540});  // focus selects everything
  auto lists = Lists();
  EXPECT_EQ(Order(lists[0]), (std::vector<std::string>{"Field", "Text", "Text", "Text"}));
  EXPECT_EQ(lists[0].items[1].kind, DrawItemKind::TextSelection);
  EXPECT_EQ(lists[0].items[2].kind, DrawItemKind::Text);
  EXPECT_EQ(lists[0].items[3].kind, DrawItemKind::Caret);
  float width = text->GetFont().MeasureWidth("가나다");
  // With everything selected, the highlight is as wide as the whole text and the caret stands at
  // its end, one text width right of 810.
  EXPECT_NEAR(Find(lists[0], DrawItemKind::TextSelection).screenRect.width, width, 1e-3f);
  EXPECT_NEAR(Find(lists[0], DrawItemKind::Caret).screenRect.XMin(), 810 + width, 1e-3f);
}
