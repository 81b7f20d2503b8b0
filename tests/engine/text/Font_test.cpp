// Text metrics from the real font through SDL2_ttf, with no window, and the
// fallback when the font files are missing.
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

class FontTest : public WorldFixture {
protected:
  // The environment and the font library outlast a single test, so a folder set by one test is
  // taken back before the next one starts.
  ~FontTest() override {
    unsetenv(kFontDirectoryVariable);
    FontLibrary::Instance().SetDirectory("");
  }

  Text* Label(const std::string& text, int size = Text::kDefaultFontSize) {
    auto* label = RectTransform::Create("Label")->Owner()->AddComponent<Text>();
    label->SetFontSize(size);
    label->SetText(text);
    return label;
  }

  static const Font& Gothic(int size) { return FontLibrary::Instance().Get(kDefaultFontName, FontStyle::Normal, size); }

  // The width SDL2_ttf gives on its own, to compare with.
  static int TtfWidth(const std::string& path, int size, const std::string& text) {
    // TTF_Init and TTF_Quit are counted in pairs, so this measurement does not shut down SDL2_ttf
    // for other users in the process.
    EXPECT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    EXPECT_NE(font, nullptr) << path;
    int width = 0;
    int height = 0;
    // The expectation above does not end the function, so a font that failed to open is skipped
    // and the width stays 0.
    if (font) TTF_SizeUTF8(font, text.c_str(), &width, &height);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return width;
  }

  // Gives an empty folder under the system's temporary directory. The seed in the name can repeat
  // between runs, so whatever an earlier run left there is removed first.
  static std::filesystem::path TempFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string("zarvo-fonts-") + name + "-" +
                                                            std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
  }
};

} // namespace

TEST_F(FontTest, PreferredWidthsAreTheFontsOwnMeasure) {
  // Without the real font the widths would be estimates, and comparing them with SDL2_ttf would
  // mean nothing.
  ASSERT_TRUE(FontLibrary::Instance().CheckDefaultFont()) << "the Nanum fonts are part of the build's packages";
  std::string path = FontLibrary::Instance().PathOf(kDefaultFontName, FontStyle::Normal);
  for (const char* text : {"앞으로 가기", "Play", "반복하기 3번", "x"}) {
    SCOPED_TRACE(text);
    EXPECT_FLOAT_EQ(Label(text, 20)->PreferredWidth(), static_cast<float>(TtfWidth(path, 20, text)));
  }
}

TEST_F(FontTest, ALongerKoreanLabelIsWider) {
  EXPECT_GT(Label("앞으로 가기")->PreferredWidth(), Label("앞으로")->PreferredWidth());
  EXPECT_GT(Label("오른쪽으로 돌기")->PreferredWidth(), Label("돌기")->PreferredWidth());
}

TEST_F(FontTest, TwiceTheSizeIsAboutTwiceAsWide) {
  for (const char* text : {"앞으로 가기", "만약 불이 있으면", "Repeat 10"}) {
    SCOPED_TRACE(text);
    float small = Label(text, 14)->PreferredWidth();
    float large = Label(text, 28)->PreferredWidth();
    // The ratio is not exactly 2, since hinting and rounding to pixels affect each size
    // differently.
    EXPECT_NEAR(large / small, 2.0f, 0.1f);
  }
}

TEST_F(FontTest, TheWidestLineSetsThePreferredWidthAndLinesTheHeight) {
  Text* label = Label("짧게\n조금 더 긴 줄\n끝");
  EXPECT_FLOAT_EQ(label->PreferredWidth(), Gothic(14).MeasureWidth("조금 더 긴 줄"));
  // The height depends on the width available. At 500 no line has to wrap, so only the two line
  // breaks count and the text has three lines.
  label->GetRectTransform()->SetSizeDelta({500, 100});
  EXPECT_FLOAT_EQ(label->PreferredHeight(), 3 * Gothic(14).LineHeight());
}

TEST_F(FontTest, BoldTextComesFromTheBoldFile) {
  EXPECT_EQ(std::filesystem::path(FontLibrary::Instance().PathOf("NanumGothic", FontStyle::Bold)).filename(),
            "NanumGothicBold.ttf");
  Text* label = Label("앞으로 가기");
  label->SetFontStyle(FontStyle::Bold);
  EXPECT_TRUE(label->GetFont().IsLoaded());
  EXPECT_EQ(std::filesystem::path(label->GetFont().Path()).filename(), "NanumGothicBold.ttf");
}

TEST_F(FontTest, WrappingBreaksAtSpacesAndInsideWordsTooLongForALine) {
  const Font& font = Gothic(14);
  float word = font.MeasureWidth("앞으로");
  // A line of 2.2 words holds two words with their spaces but not a third. The space at the break
  // stays with the first line, so the second starts at code point 8: two times three syllables and
  // a space. Positions count characters, not UTF-8 bytes.
  auto lines = TextLayout::BreakLines(font, "앞으로 앞으로 앞으로", word * 2.2f);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "앞으로 앞으로 ");
  EXPECT_EQ(lines[1].text, "앞으로");
  EXPECT_EQ(lines[1].firstCodePoint, 8u);
  // There is no space to break at, so seven syllables at three to a line give 3, 3 and 1. The
  // extra unit of width keeps the third syllable from failing on rounding.
  auto broken = TextLayout::BreakLines(font, "가나다라마바사", font.MeasureWidth("가나다") + 1.0f);
  ASSERT_EQ(broken.size(), 3u);
  EXPECT_EQ(broken[2].text, "사");
}

TEST_F(FontTest, AMissingFontIsOneClearErrorAndTextIsEstimated) {
  std::filesystem::path empty = TempFolder("empty");
  // The folder exists but holds no fonts, and it is set before the first label asks for one.
  FontLibrary::Instance().SetDirectory(empty.string());
  Text* first = Label("앞으로 가기");
  Text* second = Label("Play");
  // At size 14 a syllable is estimated as one full size and the space as 0.55 of it: 14 x 5.55 =
  // 77.7.
  EXPECT_NEAR(first->PreferredWidth(), 14 * (5 + 0.55f), 1.0f);  // five syllables and a space
  EXPECT_GT(second->PreferredWidth(), 0.0f);
  EXPECT_FALSE(first->GetFont().IsLoaded());
  // Both labels have been measured by now, yet the failure is reported once and not for each text.
  EXPECT_EQ(log->Count(LogLevel::Error), 1u);
  EXPECT_TRUE(log->Contains((empty / "NanumGothic.ttf").string()));
  EXPECT_TRUE(log->Contains("ZARVO_FONT_DIR"));
  std::filesystem::remove_all(empty);
}

TEST_F(FontTest, TheEnvironmentNamesTheFontFolder) {
  // The real path has to be read before the variable changes where the library looks.
  std::string original = FontLibrary::Instance().PathOf(kDefaultFontName, FontStyle::Normal);
  std::filesystem::path folder = TempFolder("env");
  std::filesystem::create_symlink(original, folder / "NanumGothic.ttf");
  setenv(kFontDirectoryVariable, folder.c_str(), 1);
  // Clearing makes the library look the font up again, so that the new value of the variable takes
  // effect.
  FontLibrary::Instance().Clear();
  const Font& font = Gothic(14);
  EXPECT_TRUE(font.IsLoaded());
  EXPECT_EQ(std::filesystem::path(font.Path()).parent_path(), folder);
  // The variable is still set here, so this also shows that a folder set in code wins over the
  // environment.
  FontLibrary::Instance().SetDirectory(kNanumFontDirectory.data());
  EXPECT_EQ(std::filesystem::path(Gothic(14).Path()).parent_path(), std::filesystem::path(kNanumFontDirectory));
  // Removing the folder deletes the link in it and leaves the real font file alone.
  std::filesystem::remove_all(folder);
}
