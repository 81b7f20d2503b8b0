#pragma once
// A tune written as text: a tempo, whether it loops, and tracks of notes for
// General MIDI instruments. The game's music and jingles are kept in this
// form under scores/ and rendered to sound files by render-music, so a tune
// can be read, changed and reviewed like code.
//
//   tempo 112     // beats per minute (a beat is a quarter note)
//   loop on       // music loops; jingles and clicks say "off"
//   format ogg    // or "wav" for short clicks
//   length 32     // loop length in beats (default: the longest track)
//   track Flute program 73 volume 90 pan 40
//     D5:1 F5:0.5 E5:0.5 | A4+D5:2 r:2 | [C5:0.5 D5:0.5]x4
//   track Drums drums volume 80
//     kick:1 hat:0.5 hat:0.5 snare:1 hat:1
//
// A note is a pitch (C4 is middle C; sharps "#", flats "b"), several pitches
// joined by "+" make a chord, "r" rests; ":beats" gives its length (default
// 1) and a trailing "!" accents it. "|" marks bars for the reader only;
// "[ ... ]xN" repeats a group. Drum tracks name General MIDI percussion
// ("kick", "snare", "hat", ...) or give a key number ("n56"). "//" starts a
// comment ("#" is a sharp).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarvo::Music {

struct ScoreNote {
  double startBeat = 0.0;
  double beats = 1.0;
  int key = 60;  // MIDI key number
  int velocity = 90;
};

struct ScoreTrack {
  std::string name;
  int program = 0;  // General MIDI program, 0-based
  bool drums = false;
  int volume = 100;  // 0-127
  int pan = 64;      // 0 left, 64 centre, 127 right
  std::vector<ScoreNote> notes;
  double beats = 0.0;  // where the track's last note ends
};

struct Score {
  std::string name;
  double tempo = 120.0;
  bool loop = false;
  bool wav = false;  // short effects ship as WAV, music and jingles as Ogg Vorbis
  double lengthBeats = 0.0;  // the loop's length; 0 until parsed
  std::vector<ScoreTrack> tracks;

  double SecondsPerBeat() const { return 60.0 / tempo; }
  double LengthSeconds() const { return lengthBeats * SecondsPerBeat(); }
};

struct ScoreResult {
  std::optional<Score> score;
  std::string error;  // "line 12: unknown pitch 'H4'" when score is empty
};

// Reads a score; `name` is the clip name it renders to.
ScoreResult ParseScore(std::string_view text, std::string name);

// The MIDI key of a pitch such as "C4", "F#5" or "Bb3"; none if it is not one.
std::optional<int> PitchKey(std::string_view pitch);

} // namespace Zarvo::Music
