// The loading window as the game ships it ("05. Gui/HWindow_Loading"): it
// starts every opening at 0 and shows progress as a bar and a rounded
// percentage.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "framework/window/HWindow_Loading.h"
#include "WindowFixture.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

class HWindowLoadingTest : public WindowFixture {
protected:
  HWindowLoadingTest() { manager = MakeManager(); }

  HWindow_Loading* Open() { return Finish(manager->OpenWindowAsync<HWindow_Loading>()); }

  HWindowManager* manager = nullptr;
};

TEST_F(HWindowLoadingTest, OpeningMakesItTheInstanceAtZero) {
  HWindow_Loading* loading = Open();
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(HWindow_Loading::Instance(), loading);
  ASSERT_NE(loading->LoadingSlider(), nullptr);
  ASSERT_NE(loading->LoadingPercent(), nullptr);
  EXPECT_EQ(loading->LoadingSlider()->Value(), 0.0f);
  EXPECT_EQ(loading->LoadingPercent()->GetText(), "0 %");
}

TEST_F(HWindowLoadingTest, ProgressFillsTheBarAndRoundsTheLabelToAWholePercent) {
  HWindow_Loading* loading = Open();
  ASSERT_NE(loading, nullptr);
  struct Case {
    float progress;
    float bar;
    const char* label;
  };
  const Case cases[] = {
      {0.456f, 0.456f, "46 %"}, {0.125f, 0.125f, "13 %"},  // an exact half rounds away from zero
      {1.0f, 1.0f, "100 %"},    {0.0f, 0.0f, "0 %"},
      {1.5f, 1.0f, "150 %"},  // the bar stops at its end, the label says what it was told
  };
  RectTransform* fill = loading->LoadingSlider()->FillRect();
  ASSERT_NE(fill, nullptr);
  for (const Case& c : cases) {
    loading->SetProgress(c.progress);
    EXPECT_FLOAT_EQ(loading->LoadingSlider()->Value(), c.bar) << c.progress;
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, c.bar) << c.progress;
    EXPECT_EQ(loading->LoadingPercent()->GetText(), c.label) << c.progress;
  }
}

TEST_F(HWindowLoadingTest, OpeningAgainStartsFromZero) {
  HWindow_Loading* loading = Open();
  ASSERT_NE(loading, nullptr);
  loading->SetProgress(0.7f);
  loading->Close();
  ASSERT_EQ(Open(), loading);
  EXPECT_EQ(loading->LoadingSlider()->Value(), 0.0f);
  EXPECT_EQ(loading->LoadingPercent()->GetText(), "0 %");
}

} // namespace
