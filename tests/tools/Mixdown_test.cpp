/*
 * Feeds tiny hand-made sounds to the mixdown steps, which change them in place, and compares the
 * samples left.
 */
#include "tools/render-music/Mixdown.h"

#include <gtest/gtest.h>

using namespace Zarvo::Music;

namespace {

TEST(FoldLoop, TailRingsIntoTheStart) {
  Sound sound{10, 1, {1, 2, 3, 4, 0.5f, 0.25f}};
  // The loop is four frames, so 0.5 and 0.25 land on 1 and 2.
  FoldLoop(sound, 4);
  EXPECT_EQ(sound.samples, (std::vector<float>{1.5f, 2.25f, 3, 4}));
}

TEST(FoldLoop, TailLongerThanTheLoopWrapsAgainAndShortSoundsPad) {
  Sound stereo{10, 2, {1, 1, 2, 2, 1, 0, 0, 1, 1, 1}};
  FoldLoop(stereo, 2);
  // Left of frame 0 sums frames 0, 2 and 4: 1 + 1 + 1 = 3.
  EXPECT_EQ(stereo.samples, (std::vector<float>{3, 2, 2, 3}));
  Sound shortSound{10, 1, {1}};
  FoldLoop(shortSound, 3);
  EXPECT_EQ(shortSound.samples, (std::vector<float>{1, 0, 0}));
}

TEST(TrimTail, DropsSilenceAndFadesTheEnd) {
  Sound sound{4, 1, {1, 1, 1, 1, 0.001f, 0.0f}};
  // Half a second at rate 4 fades two frames.
  TrimTail(sound, 0.01f, 0.5f);
  EXPECT_EQ(sound.samples, (std::vector<float>{1, 1, 0.5f, 0}));
}

TEST(Normalize, RmsTargetUnlessThePeakWouldClip) {
  Sound quiet{10, 1, {0.1f, -0.1f}};
  Normalize(quiet, 0.2f, 0.9f);
  EXPECT_FLOAT_EQ(quiet.samples[0], 0.2f);
  Sound spiky{10, 1, {0.5f, 0, 0, 0}};
  Normalize(spiky, 1.0f, 0.9f);
  // RMS 0.25 asks for gain 4, but the peak of 0.5 allows 1.8.
  EXPECT_FLOAT_EQ(spiky.samples[0], 0.9f);
}

} // namespace
