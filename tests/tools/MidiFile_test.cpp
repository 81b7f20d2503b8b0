/*
 * Runs short scores as text through ParseScore and WriteMidi and checks the bytes that come out.
 * One test pins the exact header, tempo track and a note pair; the other scans for note-on
 * messages to see which channel notes land on.
 */
#include "tools/render-music/MidiFile.h"

#include <gtest/gtest.h>

using namespace Zarvo::Music;

namespace {

TEST(WriteMidi, OneNoteAtSixtyBeatsPerMinute) {
  // At tempo 60 a beat lasts one second. The one-beat note and the 1.0 passed to WriteMidi put the
  // end at beat two.
  auto score = ParseScore("tempo 60\ntrack Piano program 1 volume 100 pan 64\n C4:1\n", "One").score;
  ASSERT_TRUE(score);
  auto bytes = WriteMidi(*score, 1.0);
  // Format 1 with two tracks and 0x01E0 = 480 ticks per beat.
  const std::vector<std::uint8_t> header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0x01, 0xE0};
  ASSERT_GE(bytes.size(), header.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 14), header);
  // Tempo track: 1,000,000 us per beat, then end of track two beats (960 ticks, 0x87 0x40) later.
  const std::vector<std::uint8_t> conductor = {'M', 'T', 'r', 'k', 0, 0, 0, 12, 0x00, 0xFF, 0x51, 0x03,
                                               0x0F, 0x42, 0x40, 0x87, 0x40, 0xFF, 0x2F, 0x00};
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 14, bytes.begin() + 14 + 20), conductor);
  // The note track: set-up controls at tick 0, the note on at 0, its off 0.95 beats (456 ticks) later.
  const std::vector<std::uint8_t> noteOn = {0x00, 0x90, 60, 84, 0x83, 0x48, 0x80, 60, 0};
  // Searched for rather than read at a fixed offset, because the set-up controls come first.
  auto found = std::search(bytes.begin(), bytes.end(), noteOn.begin(), noteOn.end());
  EXPECT_NE(found, bytes.end());
}

TEST(WriteMidi, DrumsTakeChannelTenAndMelodyNeverDoes) {
  std::string text;
  // Ten melodic tracks, so numbering channels straight through would put the last one on channel
  // ten.
  for (int i = 0; i < 10; ++i) text += "track T" + std::to_string(i) + "\n C4\n";
  text += "track Kit drums\n kick\n";
  auto score = ParseScore(text, "Many").score;
  ASSERT_TRUE(score);
  auto bytes = WriteMidi(*score, 0.0);
  int drumNotes = 0, melodicOnTen = 0;
  for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
    // 0x99 is a note-on for channel ten, whose number is stored as 9; 36 is the kick and 60 is C4.
    if (bytes[i] == 0x99 && bytes[i + 1] == 36) ++drumNotes;
    if (bytes[i] == 0x99 && bytes[i + 1] == 60) ++melodicOnTen;
  }
  EXPECT_EQ(drumNotes, 1);
  EXPECT_EQ(melodicOnTen, 0);
}

} // namespace
