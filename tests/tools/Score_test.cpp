/*
 * Checks the text format of scores: PitchKey turns a pitch name into a MIDI key number, and
 * ParseScore turns a whole text into tracks of timed notes or an error message. The result carries
 * a score when the text parses and an error when it does not, so the good cases print the error if
 * the score is missing. The cases run from single names through melodic and drum tracks to
 * mistakes.
 */
#include "tools/render-music/Score.h"

#include <gtest/gtest.h>

using namespace Zarvo::Music;

namespace {

TEST(PitchKey, NamesAndAccidentals) {
  struct Case {
    const char* pitch;
    int key;
  };
  // Keys count twelve to the octave from C4 = 60, so F#5 is 72 + 6 = 78. A key of -1 marks a name
  // that must be refused.
  for (Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#5", 78}, Case{"Bb3", 58}, Case{"C-1", -1}, Case{"B8", 119}}) {
    if (c.key < 0) {
      EXPECT_FALSE(PitchKey(c.pitch).has_value()) << c.pitch;
    } else {
      EXPECT_EQ(PitchKey(c.pitch), c.key) << c.pitch;
    }
  }
  // B8 = 119 is accepted above, while C9, one key higher, is refused.
  for (const char* bad : {"H4", "C", "", "C#", "Cx4", "C9"}) EXPECT_FALSE(PitchKey(bad).has_value()) << bad;
}

TEST(ParseScore, NotesChordsRestsAndGroupsAcrossLines) {
  auto result = ParseScore("tempo 90\nloop on\ntrack Lead program 74 volume 80 pan 20 // flute\n"
                           "  C4:0.5 r:0.5 | E4+G4:2!\n  [D4:0.5\n   F4:0.5]x2\n",
                           "Tune");
  ASSERT_TRUE(result.score) << result.error;
  const Score& score = *result.score;
  EXPECT_EQ(score.name, "Tune");
  EXPECT_DOUBLE_EQ(score.tempo, 90.0);
  EXPECT_TRUE(score.loop);
  // No length line is given, so the length comes from the notes: 0.5 + 0.5 rest + 2 for the chord
  // + 2 times 1 for the group = 5. The bar line takes no time.
  EXPECT_DOUBLE_EQ(score.lengthBeats, 5.0);
  ASSERT_EQ(score.tracks.size(), 1u);
  const ScoreTrack& lead = score.tracks[0];
  // Programs are written from 1 and stored from 0.
  EXPECT_EQ(lead.program, 73);
  EXPECT_EQ(lead.volume, 80);
  EXPECT_EQ(lead.pan, 20);
  struct Expected {
    double start, beats;
    int key, velocity;
  };
  // A rest leaves a gap and no entry, and both notes of a chord share a start. The "!" raises the
  // velocity from 84 to 108, and the second pass of the group starts one beat after the first.
  const Expected expected[] = {{0.0, 0.5, 60, 84}, {1.0, 2.0, 64, 108}, {1.0, 2.0, 67, 108}, {3.0, 0.5, 62, 84},
                               {3.5, 0.5, 65, 84}, {4.0, 0.5, 62, 84},  {4.5, 0.5, 65, 84}};
  // Must hold before the loop, which indexes `expected` by the number of notes parsed.
  ASSERT_EQ(lead.notes.size(), std::size(expected));
  for (std::size_t i = 0; i < lead.notes.size(); ++i) {
    EXPECT_DOUBLE_EQ(lead.notes[i].startBeat, expected[i].start) << i;
    EXPECT_DOUBLE_EQ(lead.notes[i].beats, expected[i].beats) << i;
    EXPECT_EQ(lead.notes[i].key, expected[i].key) << i;
    EXPECT_EQ(lead.notes[i].velocity, expected[i].velocity) << i;
  }
}

TEST(ParseScore, DrumsByNameAndNumber) {
  auto result = ParseScore("track Kit drums\n kick:0.5 n56 crash+kick:2\n", "Beat");
  ASSERT_TRUE(result.score) << result.error;
  const auto& notes = result.score->tracks[0].notes;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[0].key, 36);
  EXPECT_EQ(notes[1].key, 56);
  // Notes of a chord keep the order they were written in.
  EXPECT_EQ(notes[2].key, 49);
  EXPECT_EQ(notes[3].key, 36);
  EXPECT_TRUE(result.score->tracks[0].drums);
}

TEST(ParseScore, MistakesNameTheLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"tempo 500\n", "line 1: tempo takes beats per minute from 20 to 300"},
      {"C4:1\n", "line 1: notes before the first 'track' line"},
      {"track A\n C4 H4\n", "line 2: unknown pitch 'H4'"},
      {"track A drums\n\n boom\n", "line 3: unknown drum 'boom'"},
      {"track A\n C4:0\n", "line 2: bad length in 'C4:0'"},
      {"track A\n [C4 D4\n", "track 'A': a '[' group is never closed"},
      {"track A\n C4]x2\n", "line 2: unbalanced ']'"},
      {"track A program 200\n", "line 1: unknown or out-of-range track setting 'program 200'"},
      {"loop on\nlength 2\ntrack A\n C4:3\n", "track 'A' runs 3 beats, longer than the loop's 2"},
      {"tempo 100\n", "the score has no track"},
      {"format mp3\n", "line 1: format is 'ogg' or 'wav'"},
  };
  for (const Case& c : cases) {
    auto result = ParseScore(c.text, "Bad");
    EXPECT_FALSE(result.score.has_value()) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
  }
}

} // namespace
