// Every label of every screen stands out from what is drawn behind it by a
// contrast of 4.5 or more. What is behind a label is read off the draw lists
// the renderer draws: every picture and colour under the label's middle,
// bottom first, each one's colour times its picture's tones. A picture with
// a gradient counts by its lightest and its darkest band, so a white label
// on a button holds at the button's lightest row too. A greyed-out
// button's label is spared.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stb_image.h>

#include "engine/math/ColorContrast.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/ScreenTour.h"

using namespace ZarvoTest;
using Corvel::Color;

namespace {

// A picture's tones where a label may sit: the mean of each row of its
// middle (inside the nine-slice borders), lightest and darkest, alpha kept.
struct Tones {
  Color light = Color::White();
  Color dark = Color::White();
};

Tones ReadTones(const std::string& path, const Corvel::ImageBorder& border) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load((std::string(ZARVO_SOURCE_ASSETS) + "/" + path + ".png").c_str(), &width, &height, &channels, 4);
  EXPECT_NE(data, nullptr) << path;
  if (!data) return {};
  Tones tones{Color::Black(), Color::White()};
  float lightest = -1, darkest = 2;
  const int x0 = static_cast<int>(border.left), x1 = width - static_cast<int>(border.right);
  for (int y = static_cast<int>(border.top); y < height - static_cast<int>(border.bottom); ++y) {
    float sum[4] = {0, 0, 0, 0};
    for (int x = x0; x < x1; ++x) {
      const stbi_uc* p = data + (static_cast<std::size_t>(y) * width + x) * 4;
      for (int k = 0; k < 4; ++k) sum[k] += p[k] / 255.0f;
    }
    if (sum[3] <= 0) continue;
    // The colour of the row's covered pixels, and how much of the row they cover.
    const Color row{sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3] / static_cast<float>(x1 - x0)};
    const float luminance = Corvel::RelativeLuminance(row);
    if (luminance > lightest) lightest = luminance, tones.light = row;
    if (luminance < darkest) darkest = luminance, tones.dark = row;
  }
  stbi_image_free(data);
  return tones;
}

Color Tinted(Color picture, Color tint) { return {picture.r * tint.r, picture.g * tint.g, picture.b * tint.b, picture.a * tint.a}; }

class TextContrast : public ScreenTour {
protected:
  // Where the label's colour falls short on what is under its middle, as
  // "screen: path "text" 3.1 on #RRGGBB".
  void Check(const std::string& screen) {
    Step(2);
    std::vector<const Corvel::DrawItem*> below;
    for (const Corvel::CanvasDrawList& list : Corvel::CanvasDrawList::BuildAll(*world)) {
      for (const Corvel::DrawItem& item : list.items) {
        if (item.kind == Corvel::DrawItemKind::Image && !item.effect) below.push_back(&item);
        if (item.kind != Corvel::DrawItemKind::Text || item.effect || item.color.a <= 0.0f) continue;
        const auto& text = static_cast<const Corvel::Text&>(*item.graphic);
        if (text.GetText().empty() || SwitchedOff(*item.object)) continue;
        CheckOne(screen, item, text, below);
      }
    }
  }

  // A greyed-out button says by its look that it does nothing now; its
  // label is spared, as the guidelines spare inactive controls.
  static bool SwitchedOff(const Corvel::SceneObject& object) {
    const auto* control = object.GetComponentInParent<Corvel::Selectable>();
    return control && !control->IsInteractable();
  }

  // The lightest and the darkest the label's middle can be laid on.
  void CheckOne(const std::string& screen, const Corvel::DrawItem& item, const Corvel::Text& text,
                const std::vector<const Corvel::DrawItem*>& below) {
    const Corvel::Vector2 middle = item.screenRect.Center();
    Color light = Color::Black(), dark = Color::Black();
    bool covered = false;
    for (const Corvel::DrawItem* under : below) {
      if (!under->screenRect.Contains(middle) || (under->clipped && !under->clipRect.Contains(middle))) continue;
      const Tones tones = under->picture.empty() ? Tones{Color::White(), Color::White()} : TonesOf(*under);
      light = Corvel::Over(Tinted(tones.light, under->color), light);
      dark = Corvel::Over(Tinted(tones.dark, under->color), dark);
      covered = true;
    }
    if (!covered) return;  // over the 3D stage, which the UI does not draw
    for (const Color& ground : {light, dark}) {
      const float ratio = Corvel::ContrastRatio(Corvel::Over(item.color, ground), ground);
      if (ratio < Corvel::kLeastTextContrast) {
        const Color::Rgba8 g = ground.ToRgba8();
        faults.push_back(fmt::format("{}: {} \"{}\" {:.2f} on #{:02X}{:02X}{:02X}", screen, item.object->Name(),
                                     text.GetText(), ratio, g.r, g.g, g.b));
        return;
      }
    }
  }

  Tones TonesOf(const Corvel::DrawItem& item) {
    const std::string key = item.picture + (item.imageType == Corvel::ImageType::Sliced ? " sliced" : "");
    auto found = _tones.find(key);
    if (found != _tones.end()) return found->second;
    const Corvel::ImageBorder none{};
    return _tones[key] = ReadTones(item.picture, item.imageType == Corvel::ImageType::Sliced ? item.border : none);
  }

  Look Checked() {
    return [this](const std::string& screen) { Check(screen); };
  }
  void ExpectNoFaults() {
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
  }

  std::vector<std::string> faults;

private:
  std::map<std::string, Tones> _tones;
};

TEST_F(TextContrast, TheLobbyAndEachOfItsPopups) {
  TourTheLobby(Checked());
  ExpectNoFaults();
}

TEST_F(TextContrast, TheStoryPagesTheTutorialAndThePopupsOfARun) {
  TourTheStoryAndTheTutorial(Checked());
  TourThePopupsOfARun(Checked());
  ExpectNoFaults();
}

TEST_F(TextContrast, TheSignInPanelAndTheQuestionBeforeLeaving) {
  TourTheSignInAndTheQuestion(Checked());
  ExpectNoFaults();
}

TEST_F(TextContrast, TheCodingScreenWithEveryBlock) {
  TourTheCodingScreen(Checked());
  ExpectNoFaults();
}

} // namespace
