// Labels read whole or not: the misfit finder over small canvases with the
// real Nanum font, and how a label takes the pupil's text size (growing as
// far as its box allows, never below its own size or its best-fit floor).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

class TextFitTest : public UiFixture {
protected:
  ~TextFitTest() override { FontLibrary::Instance().SetTextScale(1.0f); }

  Text* MakeLabel(const std::string& name, SceneObject* parent, Vector2 position, Vector2 size, const std::string& text,
                  int fontSize = 30) {
    auto* label = MakeRect(name, parent, position, size)->Owner()->AddComponent<Text>();
    label->SetFontSize(fontSize);
    label->SetText(text);
    return label;
  }

  // "name: fault" of each misfit on the 1920 x 1080 screen.
  std::vector<std::string> Misfits() {
    std::vector<std::string> found;
    for (const TextMisfit& misfit : FindTextMisfits(*world, {0, 0, 1920, 1080})) {
      found.push_back(misfit.path.substr(misfit.path.rfind('/') + 1) + ": " + misfit.fault);
    }
    return found;
  }
};

TEST_F(TextFitTest, EachWayALabelIsNotReadWholeIsFoundAndNamed) {
  SceneObject* canvas = MakeCanvas()->Owner();
  MakeLabel("Fits", canvas, {0, 400}, {600, 60}, "앞으로 가기");
  Text* wide = MakeLabel("Wide", canvas, {0, 300}, {100, 60}, "앞으로 가기");
  wide->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  MakeLabel("Cut", canvas, {0, 200}, {120, 40}, "앞으로 가기 블록 하나로 깃발까지 가자");
  Text* tall = MakeLabel("Tall", canvas, {0, 100}, {600, 20}, "별");
  tall->SetVerticalOverflow(VerticalWrapMode::Overflow);
  Text* offScreen = MakeLabel("OffScreen", canvas, {1000, 0}, {300, 60}, "점수");
  offScreen->SetAlignment(TextAnchor::MiddleRight);
  MakeLabel("Empty", canvas, {0, -100}, {10, 10}, "");
  Text* hidden = MakeLabel("Hidden", canvas, {0, -200}, {10, 10}, "보이지 않는 글");
  hidden->SetColor({0, 0, 0, 0});

  // On a button too narrow for its label's box, and a caption under a
  // button, which is written on what is behind the button instead.
  Image* button = MakeImage("Button", canvas, {-500, 300}, {120, 60});
  MakeLabel("PastTheButton", button->Owner(), {0, 0}, {300, 60}, "앞으로 가기");
  MakeLabel("Caption", button->Owner(), {0, -80}, {300, 60}, "앞으로 가기");

  // In a scroll view's viewport hanging off the screen's edge: a label
  // scrolled half out of sight, and one off the screen but scrolled to.
  auto* viewport = MakeRect("Viewport", canvas, {-1000, -300}, {300, 200});
  viewport->Owner()->AddComponent<RectMask>();
  MakeLabel("ScrolledHalfOut", viewport->Owner(), {0, 110}, {200, 60}, "반복");
  MakeLabel("PastTheEdge", viewport->Owner(), {-40, 0}, {200, 60}, "반복하기");
  Step();

  const std::vector<std::string> found = Misfits();
  ASSERT_EQ(found.size(), 5u) << ::testing::PrintToString(found);
  EXPECT_TRUE(found[0].starts_with("Wide: ") && found[0].ends_with(" px wider than its box")) << found[0];
  EXPECT_TRUE(found[1].starts_with("Cut: cut after line 1 of ")) << found[1];
  EXPECT_TRUE(found[2].starts_with("Tall: ") && found[2].ends_with(" px taller than its box")) << found[2];
  EXPECT_EQ(found[3], "OffScreen: off the screen");
  EXPECT_TRUE(found[4].starts_with("PastTheButton: ") && found[4].ends_with(" px wider than the picture behind it"))
      << found[4];
}

// A box made for its label at 100% takes it whole at each text size or
// shrinks the label; a label with room grows the whole way.
TEST_F(TextFitTest, ALabelGrowsWithTheTextSizeAsFarAsItsBoxAllows) {
  SceneObject* canvas = MakeCanvas()->Owner();
  Text* roomy = MakeLabel("Roomy", canvas, {0, 300}, {800, 120}, "실행을 눌렀을 때");
  Text* tight = MakeLabel("Tight", canvas, {0, 100}, {0, 50}, "실행을 눌렀을 때");
  tight->GetRectTransform()->SetSizeDelta({tight->PreferredWidth() + 2, 50});
  Text* goal = MakeLabel("Goal", canvas, {0, -100}, {300, 70}, "변수를 1부터 하나씩 늘리며 그만큼 가자. 모퉁이의 알도 살피자");
  goal->SetBestFitMinSize(16);
  struct Case {
    float scale;
    int roomy, tight;
  };
  const Case cases[] = {{1.0f, 30, 30}, {1.25f, 38, 30}, {1.5f, 45, 30}};
  for (const Case& c : cases) {
    ApplyTextScale(*world, c.scale);
    Step();
    EXPECT_EQ(roomy->ShownFontSize(), c.roomy) << c.scale;
    EXPECT_EQ(tight->ShownFontSize(), c.tight) << c.scale;
    EXPECT_LT(goal->ShownFontSize(), 30) << "the floor lets it shrink below its own size";
    EXPECT_GE(goal->ShownFontSize(), 16);
    EXPECT_TRUE(Misfits().empty()) << c.scale << ": " << ::testing::PrintToString(Misfits());
  }
  // Its preferred size is the full size's, so a layout makes room for it.
  EXPECT_FLOAT_EQ(tight->PreferredWidth(), FontLibrary::Instance().Get(kDefaultFontName, FontStyle::Normal, 45)
                                               .MeasureWidth("실행을 눌렀을 때"));
  EXPECT_GT(tight->PreferredHeight(), 50.0f);
}

} // namespace
