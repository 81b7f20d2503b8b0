// Sliced pictures keep their borders and stretch the rest.
#include "engine/platform/desktop/NineSlice.h"

#include <gtest/gtest.h>

using namespace Corvel;
using namespace Corvel::Desktop;

namespace {

// A 200 × 100 pixel image at (10, 20), bottom-left first.
const std::array<Vector3, 4> kImage{{{10, 20, 0}, {10, 120, 0}, {210, 120, 0}, {210, 20, 0}}};
// A 64 × 32 picture with 16-pixel sides and 8-pixel top and bottom.
const Vector2 kPicture{64, 32};
const ImageBorder kPictureBorder{16, 8, 16, 8};

Rect Bounds(const SliceQuad& q) { return Rect::FromMinMax(q.corners[0], q.corners[2]); }

TEST(NineSlice, CornersKeepTheirScreenSizeAndTheMiddleStretches) {
  auto quads = NineSlice::Quads(kImage, {16, 8, 16, 8}, kPictureBorder, kPicture, true);
  ASSERT_EQ(quads.size(), 9u);
  // Rows from the bottom, columns from the left.
  EXPECT_EQ(Bounds(quads[0]), (Rect{10, 20, 16, 8}));
  EXPECT_EQ(Bounds(quads[2]), (Rect{194, 20, 16, 8}));
  EXPECT_EQ(Bounds(quads[4]), (Rect{26, 28, 168, 84}));
  EXPECT_EQ(Bounds(quads[8]), (Rect{194, 112, 16, 8}));
}

TEST(NineSlice, TextureCoordinatesCutThePictureAtItsBorder) {
  auto quads = NineSlice::Quads(kImage, {16, 8, 16, 8}, kPictureBorder, kPicture, true);
  ASSERT_EQ(quads.size(), 9u);
  // The bottom-left piece shows the picture's bottom-left 16 × 8 pixels;
  // the picture's rows run from its top, so its bottom is v = 1.
  const SliceQuad& corner = quads[0];
  EXPECT_TRUE(ApproxEqual(corner.uvs[0], {0, 1}));
  EXPECT_TRUE(ApproxEqual(corner.uvs[2], {0.25f, 0.75f}));
  const SliceQuad& middle = quads[4];
  EXPECT_TRUE(ApproxEqual(middle.uvs[0], {0.25f, 0.75f}));
  EXPECT_TRUE(ApproxEqual(middle.uvs[2], {0.75f, 0.25f}));
}

TEST(NineSlice, BordersWiderThanTheImageShrinkTogether) {
  // 40 pixels wide with 30-pixel sides: each side gets half.
  std::array<Vector3, 4> narrow{{{0, 0, 0}, {0, 100, 0}, {40, 100, 0}, {40, 0, 0}}};
  auto quads = NineSlice::Quads(narrow, {30, 8, 30, 8}, kPictureBorder, kPicture, true);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_NEAR(Bounds(quads[0]).width, 20, 1e-4);
  EXPECT_NEAR(Bounds(quads[1]).width, 0, 1e-4);
  EXPECT_NEAR(Bounds(quads[2]).width, 20, 1e-4);
}

TEST(NineSlice, WithoutItsCentreOnlyTheFrameIsDrawn) {
  auto quads = NineSlice::Quads(kImage, {16, 8, 16, 8}, kPictureBorder, kPicture, false);
  ASSERT_EQ(quads.size(), 8u);
  for (const SliceQuad& q : quads) EXPECT_FALSE(Bounds(q) == (Rect{26, 28, 168, 84})) << "the centre was drawn";
}

TEST(NineSlice, ARotatedImageSlicesAlongItsOwnSides) {
  // The image turned a quarter: its bottom edge runs up the screen.
  std::array<Vector3, 4> turned{{{100, 0, 0}, {0, 0, 0}, {0, 200, 0}, {100, 200, 0}}};
  auto quads = NineSlice::Quads(turned, {16, 8, 16, 8}, kPictureBorder, kPicture, true);
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_TRUE(ApproxEqual(quads[0].corners[0], {100, 0}));
  EXPECT_TRUE(ApproxEqual(quads[0].corners[2], {92, 16}));
}

TEST(NineSlice, NothingIsMadeOfAnEmptyImageOrPicture) {
  std::array<Vector3, 4> flat{{{0, 0, 0}, {0, 0, 0}, {50, 0, 0}, {50, 0, 0}}};
  EXPECT_TRUE(NineSlice::Quads(flat, {1, 1, 1, 1}, kPictureBorder, kPicture, true).empty());
  EXPECT_TRUE(NineSlice::Quads(kImage, {1, 1, 1, 1}, kPictureBorder, {0, 0}, true).empty());
}

} // namespace
