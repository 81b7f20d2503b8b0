// The lobby's text-size button pressed with the pointer: it walks through
// the offered sizes, says which is in use, hands each choice to the game to
// keep, and the lobby's labels take it at once, all of them still whole.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "screens/lobby/LobbyFixture.h"
#include "screens/lobby/ZvTextSizeButton.h"

using namespace ZarvoTest;
using Halvorn::Zarvo::ZvTextSizeButton;

namespace {

class TextSizeButton : public LobbyFixture {
protected:
  ~TextSizeButton() override {
    ZvTextSizeButton::Chosen = nullptr;
    Corvel::FontLibrary::Instance().SetTextScale(1.0f);
  }
  int StartLabelSize() const { return Find("StartButton/Label")->GetComponent<Corvel::Text>()->ShownFontSize(); }
  std::string Caption() const { return Find("TextSize/Label")->GetComponent<Corvel::Text>()->GetText(); }
};

TEST_F(TextSizeButton, EachPressTakesTheNextSizeAndTheLobbyShowsItWhole) {
  BuildScenes();
  std::vector<int> kept;
  ZvTextSizeButton::Chosen = [&](int size) { kept.push_back(size); };
  EXPECT_EQ(Caption(), "글자 크기 100%");
  const int own = StartLabelSize();
  struct Case {
    const char* caption;
    int percent;
  };
  const Case cases[] = {{"글자 크기 125%", 125}, {"글자 크기 150%", 150}, {"글자 크기 100%", 100}};
  for (const Case& c : cases) {
    ClickPath("TextSize");
    Step();
    EXPECT_EQ(Caption(), c.caption);
    EXPECT_EQ(StartLabelSize(), own * c.percent / 100) << c.caption;
    EXPECT_TRUE(Corvel::FindTextMisfits(*world, {0, 0, 1920, 1080}).empty()) << c.caption;
  }
  EXPECT_EQ(kept, (std::vector<int>{125, 150, 100}));
}

} // namespace
