// Every screen and popup a pupil meets, opened on the real scenes and read
// at both screen sizes the game ships for and at each text size the
// settings offer: no label may leave its box, be cut off or spill out of
// the screen. The labels are measured with the fonts and the scale the
// renderer draws with, through the draw lists it draws.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/Translations.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextScale.h"
#include "screens/ScreenTour.h"

using namespace Halvorn::Zarvo;
using namespace ZarvoTest;

namespace {

// The languages the game speaks, each chosen before the scenes are made.
const std::vector<std::string> kLanguages = {"ko", "en"};

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kScreenSizes[] = {{1280, 720}, {1920, 1080}};
struct Reading {
  std::string language;
  int textSize;  // percent
};
void PrintTo(const Reading& reading, std::ostream* out) { *out << reading.language << " " << reading.textSize << "%"; }

// The language and the text size are chosen before the scenes are made, as
// the game does at start-up; the screen size changes under the open screen,
// as a window does.
class TextSizeFirst {
protected:
  TextSizeFirst(const std::string& language, int textSize) {
    EXPECT_EQ(Corvel::Translations::SetLanguage(language), "");
    Corvel::FontLibrary::Instance().SetTextScale(textSize / 100.0f);
  }
  ~TextSizeFirst() {
    Corvel::FontLibrary::Instance().SetTextScale(1.0f);
    Corvel::Translations::SetLanguage(Corvel::Translations::kSourceLanguage);
  }
};

class TextFits : public ::testing::WithParamInterface<Reading>, private TextSizeFirst, public ScreenTour {
protected:
  TextFits() : TextSizeFirst(GetParam().language, GetParam().textSize) {}

  // The misfits of what shows now at both screen sizes, one line each naming
  // where they were seen.
  std::vector<std::string> Misfits(const std::string& screen) {
    std::vector<std::string> found;
    for (const ScreenSize size : kScreenSizes) {
      Corvel::Screen::SetSize(size.width, size.height);
      Step(2);
      const Corvel::Rect bounds{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
      for (const Corvel::TextMisfit& misfit : Corvel::FindTextMisfits(*world, bounds)) {
        found.push_back(fmt::format("{} at {}x{}: {} \"{}\" is {}", screen, size.width, size.height, misfit.path,
                                    misfit.text, misfit.fault));
      }
    }
    Corvel::Screen::SetSize(1920, 1080);
    Step();
    return found;
  }

  void ExpectAllFit(const std::string& screen) {
    const std::vector<std::string> found = Misfits(screen);
    EXPECT_TRUE(found.empty()) << fmt::format("{}", fmt::join(found, "\n"));
  }
  Look AllFit() {
    return [this](const std::string& screen) { ExpectAllFit(screen); };
  }
};

TEST_P(TextFits, TheLobbyAndEachOfItsPopups) { TourTheLobby(AllFit()); }
TEST_P(TextFits, TheStoryPagesAndTheTutorial) { TourTheStoryAndTheTutorial(AllFit()); }
TEST_P(TextFits, TheCodingScreenWithEveryBlock) { TourTheCodingScreen(AllFit()); }
TEST_P(TextFits, ThePopupsOfARun) { TourThePopupsOfARun(AllFit()); }
TEST_P(TextFits, TheSignInPanelAndTheQuestionBeforeLeaving) { TourTheSignInAndTheQuestion(AllFit()); }

std::vector<Reading> Readings() {
  std::vector<Reading> readings;
  for (const std::string& language : kLanguages)
    for (const int size : Corvel::kOfferedTextSizes) readings.push_back({language, size});
  return readings;
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndTextSizes, TextFits, ::testing::ValuesIn(Readings()),
                         [](const ::testing::TestParamInfo<Reading>& reading) {
                           return fmt::format("{}_{}", reading.param.language, reading.param.textSize);
                         });

} // namespace
