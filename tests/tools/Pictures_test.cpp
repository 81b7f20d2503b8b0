// The painter's shapes, and the interface pictures as shipped: every picture
// the tool draws is in "05. Gui/Pictures" as it would draw it now.
#include "tools/draw-pictures/Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <stb_image.h>

using namespace Zarvo::Pictures;

namespace {

// A shape gives the distance to its edge, negative inside, and Fill turns the distance at the
// pixel's centre into coverage. From 10.5 with radius 5, centre 14.5 lies at -1 and 15.5 at 0.
TEST(Canvas, EdgesAreAntiAliasedOverOnePixel) {
  Canvas c(20, 20);
  c.Fill(Circle({10.5f, 10.5f}, 5), Rgba{1, 0, 0, 1});
  EXPECT_FLOAT_EQ(c.At(10, 10).a, 1.0f);  // inside
  EXPECT_FLOAT_EQ(c.At(0, 0).a, 0.0f);    // far outside
  EXPECT_FLOAT_EQ(c.At(14, 10).a, 1.0f);  // pixel centre 14.5: one pixel inside the edge
  EXPECT_FLOAT_EQ(c.At(15, 10).a, 0.5f);  // 15.5: right on the edge
  EXPECT_FLOAT_EQ(c.At(16, 10).a, 0.0f);  // 16.5: a pixel outside
}

TEST(Canvas, GradientRunsTopToBottomAndOutlinesStraddleTheEdge) {
  Canvas c(4, 3);
  // The box reaches past the canvas on all sides, so coverage is full and the rows show the bare
  // gradient: 0, 1/2 and 2/2 of the way from white to black.
  c.Fill(RoundedBox({2, 1.5f}, {10, 10}, 0), Rgba{1, 1, 1, 1}, Rgba{0, 0, 0, 1});
  EXPECT_FLOAT_EQ(c.At(1, 0).r, 1.0f);
  EXPECT_FLOAT_EQ(c.At(1, 1).r, 0.5f);
  EXPECT_FLOAT_EQ(c.At(1, 2).r, 0.0f);
  Canvas line(20, 3);
  // Width 2 paints from x = 9 to 11, one pixel on either side of the edge, so pixels 9 and 10 are
  // full.
  line.Outline(RoundedBox({0, 1.5f}, {10, 10}, 0), 2, Rgba{0, 0, 1, 1});  // right edge at x = 10
  EXPECT_FLOAT_EQ(line.At(9, 1).a, 1.0f);
  EXPECT_FLOAT_EQ(line.At(10, 1).a, 1.0f);
  EXPECT_FLOAT_EQ(line.At(12, 1).a, 0.0f);
  EXPECT_FLOAT_EQ(line.At(7, 1).a, 0.0f);
}

TEST(Canvas, HexColours) {
  Rgba c = Hex("#FF800040");
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  // 0x80 is 128 / 255 = 0.502. The last pair is alpha, and six digits alone mean opaque.
  EXPECT_NEAR(c.g, 0.502f, 0.001f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_NEAR(c.a, 0.251f, 0.001f);
  EXPECT_FLOAT_EQ(Hex("#000000").a, 1.0f);
}

TEST(ShippedPictures, MatchWhatTheToolDraws) {
  std::filesystem::path folder = std::filesystem::path(ZARVO_SOURCE_ASSETS) / "05. Gui" / "Pictures";
  for (const Picture& picture : DrawAll()) {
    std::filesystem::path file = folder / (picture.name + ".png");
    int w = 0, h = 0, n = 0;
    // The 4 asks for RGBA whatever the file holds, to match the layout of Bytes(); n receives the
    // file's own channel count.
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << file << " is missing: run draw-pictures";
    EXPECT_EQ(w, picture.canvas.Width()) << picture.name;
    EXPECT_EQ(h, picture.canvas.Height()) << picture.name;
    auto drawn = picture.canvas.Bytes();
    int worst = 0;
    // A size mismatch above does not end the test, so the loop condition repeats the check;
    // otherwise the index could run past the loaded pixels.
    for (std::size_t i = 0; w == picture.canvas.Width() && h == picture.canvas.Height() && i < drawn.size(); ++i)
      worst = std::max(worst, std::abs(static_cast<int>(drawn[i]) - static_cast<int>(pixels[i])));
    stbi_image_free(pixels);
    EXPECT_LE(worst, 2) << picture.name << " differs from the tool's drawing: run draw-pictures";
    if (picture.sliceBorder > 0) {
      // Borders from opposite sides must leave some picture between them.
      EXPECT_LT(picture.sliceBorder * 2, std::min(w, h)) << picture.name;
    }
  }
}

TEST(ShippedPictures, EarnedAndEmptyStarsTellApartAtAGlance) {
  auto pictures = DrawAll();
  // The iterators point into `pictures`, which must outlive them.
  auto find = [&](const char* name) {
    return std::find_if(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == name; });
  };
  auto on = find("StarOn"), off = find("StarOff");
  ASSERT_NE(on, pictures.end());
  ASSERT_NE(off, pictures.end());
  Rgba gold = on->canvas.At(64, 80), grey = off->canvas.At(64, 80);
  EXPECT_GT(gold.r, 0.9f);
  EXPECT_GT(gold.g, 0.6f);
  EXPECT_LT(gold.b, 0.4f);
  EXPECT_LT(std::fabs(grey.r - grey.b), 0.12f);  // no colour: grey-blue
  EXPECT_FLOAT_EQ(on->canvas.At(2, 2).a, 0.0f);  // corners stay see-through
}

} // namespace
