/*
 * Parses score text line by line and stops at the first error. Lines that begin with a setting
 * word change the score at once, while note words are only gathered, because a repeat group may
 * span lines. The next track line, or the end of the text, flushes the gathered words: groups are
 * expanded into a flat list, and each token then adds its notes to the last track and moves that
 * track's end forward. Tokens carry their source line, so errors found this late still point at
 * the right place.
 */
#include "tools/render-music/Score.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace Zarvo::Music {

namespace {

// General MIDI percussion keys (channel 10) under the names the scores use.
const std::map<std::string, int, std::less<>>& DrumKeys() {
  // The transparent comparator lets find take a string_view without building a string.
  static const std::map<std::string, int, std::less<>> keys = {
      {"kick", 36},   {"rim", 37},       {"snare", 38},     {"clap", 39},     {"hat", 42},
      {"openhat", 46}, {"lowtom", 45},   {"midtom", 47},    {"hitom", 50},    {"crash", 49},
      {"ride", 51},   {"tambourine", 54}, {"cowbell", 56},  {"bongo", 60},    {"lowbongo", 61},
      {"conga", 63},  {"maracas", 70},   {"whistle", 72},   {"claves", 75},   {"woodblock", 76},
      {"lowwood", 77}, {"triangle", 81}, {"shaker", 82},    {"chimes", 84},
  };
  return keys;
}

// The whole text must be used up, so "1.5x" and an empty string give none. A leading plus sign or
// space is refused too.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// As strict as ParseNumber; a number too large for an int also gives none.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

struct Token {
  std::string text;
  int line;
};

// Expands "[a b]x3" groups into plain tokens, innermost first. Groups may
// span lines within one track.
std::optional<std::vector<Token>> ExpandGroups(const std::vector<Token>& tokens, std::string& error) {
  // The bottom level collects the finished track and each open '[' adds a level above it. For
  // "[C5:0.5 D5:0.5]x4" the first word opens a level, both notes land there, and the close copies
  // the pair four times into the level below.
  std::vector<std::vector<Token>> stack(1);
  for (Token token : tokens) {
    auto fail = [&](std::string message) {
      error = "line " + std::to_string(token.line) + ": " + message;
      return std::nullopt;
    };
    // Only a bar standing as its own word is dropped; one glued to a note stays in that token.
    if (token.text == "|") continue;
    while (!token.text.empty() && token.text.front() == '[') {
      stack.emplace_back();
      token.text.erase(0, 1);
    }
    // Everything from the first ']' on must be closings with optional counts, so "]x2]" closes two
    // levels, while a note glued on after a ']' is an error.
    std::size_t close = token.text.find(']');
    std::string rest = close == std::string::npos ? std::string() : token.text.substr(close);
    if (close != std::string::npos) token.text.resize(close);
    if (!token.text.empty()) stack.back().push_back(token);
    while (!rest.empty()) {
      if (rest.front() != ']' || stack.size() < 2) return fail("unbalanced ']'");
      rest.erase(0, 1);
      int times = 1;
      if (!rest.empty() && rest.front() == 'x') {
        // Starts at 1 to step over the 'x'. A bare "x" leaves an empty number, which ParseInt
        // refuses.
        std::size_t digits = 1;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) ++digits;
        auto count = ParseInt(std::string_view(rest).substr(1, digits - 1));
        if (!count || *count < 1 || *count > 256) return fail("a group repeats 1 to 256 times");
        times = *count;
        rest.erase(0, digits);
      }
      // The group is moved out before its level is popped, and the size check above ensures a
      // level remains to receive the copies. Nested counts multiply: "[[C4]x2 D4]x3" gives nine
      // tokens.
      std::vector<Token> group = std::move(stack.back());
      stack.pop_back();
      for (int i = 0; i < times; ++i) stack.back().insert(stack.back().end(), group.begin(), group.end());
    }
  }
  if (stack.size() != 1) {
    // No single line is to blame here, so the message has no line number; FlushTrack puts the
    // track's name in front instead.
    error = "a '[' group is never closed";
    return std::nullopt;
  }
  return stack.front();
}

std::string Beats(double beats) {
  std::ostringstream text;
  text << beats;
  return text.str();
}

// The last track in the score is the open one, and the pending tokens belong to it until
// FlushTrack runs. Finish moves the score out, so a parser serves one text.
class Parser {
public:
  explicit Parser(std::string name) { _score.name = std::move(name); }

  bool Line(std::string_view raw, int number) {
    std::string_view line = raw.substr(0, raw.find("//"));
    std::vector<std::string> words = Words(line);
    if (words.empty()) return true;
    // Remembered for Fail, which puts this number in its message.
    _line = number;
    const std::string& head = words.front();
    if (head == "tempo") return Tempo(words);
    if (head == "loop") return Loop(words);
    if (head == "length") return Length(words);
    if (head == "format") return Format(words);
    // The flush has to come first: notes go to the last track, so adding the new track earlier
    // would hand it the previous one's notes.
    if (head == "track") return FlushTrack() && Track(words);
    if (_score.tracks.empty()) return Fail("notes before the first 'track' line");
    for (const std::string& word : words) _pending.push_back({word, number});
    return true;
  }

  ScoreResult Finish() {
    // No track line follows the last track, so its notes are still pending here.
    if (!FlushTrack()) return {std::nullopt, _error};
    if (_score.tracks.empty()) return {std::nullopt, "the score has no track"};
    double longest = 0.0;
    for (const ScoreTrack& track : _score.tracks) longest = std::max(longest, track.beats);
    // A "length" line wins; otherwise the longest track decides. The result is still zero only
    // when no track has any beats, rests included.
    if (_score.lengthBeats <= 0.0) _score.lengthBeats = longest;
    if (_score.lengthBeats <= 0.0) return {std::nullopt, "the score has no notes"};
    // A loop folds whatever rings past its end onto its start; a note
    // written past the end is a counting mistake, not a tail.
    for (const ScoreTrack& track : _score.tracks) {
      // The small tolerance absorbs rounding in summed fractions: ten lengths of 0.1 do not add up
      // to exactly 1. Scores that do not loop may run past their length.
      if (_score.loop && track.beats > _score.lengthBeats + 1e-9)
        return {std::nullopt, "track '" + track.name + "' runs " + Beats(track.beats) + " beats, longer than the loop's " +
                                  Beats(_score.lengthBeats)};
    }
    return {std::move(_score), {}};
  }

  const std::string& Error() const { return _error; }

private:
  bool Fail(std::string message) {
    _error = "line " + std::to_string(_line) + ": " + message;
    return false;
  }

  bool Tempo(const std::vector<std::string>& words) {
    auto tempo = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
    if (!tempo || *tempo < 20.0 || *tempo > 300.0) return Fail("tempo takes beats per minute from 20 to 300");
    _score.tempo = *tempo;
    return true;
  }

  bool Loop(const std::vector<std::string>& words) {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) return Fail("loop is 'on' or 'off'");
    _score.loop = words[1] == "on";
    return true;
  }

  bool Format(const std::vector<std::string>& words) {
    if (words.size() != 2 || (words[1] != "ogg" && words[1] != "wav")) return Fail("format is 'ogg' or 'wav'");
    _score.wav = words[1] == "wav";
    return true;
  }

  bool Length(const std::vector<std::string>& words) {
    auto beats = words.size() == 2 ? ParseNumber(words[1]) : std::nullopt;
    if (!beats || *beats <= 0.0) return Fail("length takes a positive number of beats");
    _score.lengthBeats = *beats;
    return true;
  }

  // Settings are pairs of a word and a whole number, except "drums", which stands alone. "program
  // 73" is stored as 72, since the file counts from 1 and MIDI from 0.
  bool Track(const std::vector<std::string>& words) {
    if (words.size() < 2) return Fail("a track needs a name");
    ScoreTrack track;
    track.name = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) {
      const std::string& key = words[i];
      if (key == "drums") {
        track.drums = true;
        continue;
      }
      auto value = i + 1 < words.size() ? ParseInt(words[i + 1]) : std::nullopt;
      if (!value) return Fail("'" + key + "' needs a whole number");
      // Steps onto the value, so the loop's own increment reaches the next setting and the error
      // text below can quote the value.
      ++i;
      if (key == "program" && *value >= 1 && *value <= 128) track.program = *value - 1;
      else if (key == "volume" && *value >= 0 && *value <= 127) track.volume = *value;
      else if (key == "pan" && *value >= 0 && *value <= 127) track.pan = *value;
      else return Fail("unknown or out-of-range track setting '" + key + " " + words[i] + "'");
    }
    _score.tracks.push_back(std::move(track));
    return true;
  }

  // Turns the notes gathered since the last "track" line into the track.
  bool FlushTrack() {
    std::vector<Token> pending = std::move(_pending);
    // A moved-from vector has no promised content, so it is cleared before new notes are gathered.
    _pending.clear();
    // Before the first track there is nothing to flush, as Line refuses notes that early.
    if (_score.tracks.empty()) return true;
    auto tokens = ExpandGroups(pending, _error);
    if (!tokens) {
      if (_error.rfind("line ", 0) != 0) _error = "track '" + _score.tracks.back().name + "': " + _error;
      return false;
    }
    for (const Token& token : *tokens) {
      // By now the reader is at the next track line or the end, so the token's own line is
      // restored for Fail.
      _line = token.line;
      if (!Note(token.text)) return false;
    }
    return true;
  }

  // Peels the token from the back: accent, then length, then pitches. "A4+D5:2!" becomes two notes
  // of velocity 108 and 2 beats with the same start, and the track moves on by 2.
  bool Note(std::string token) {
    ScoreTrack& track = _score.tracks.back();
    int velocity = 84;
    if (!token.empty() && token.back() == '!') {
      velocity = 108;
      token.pop_back();
    }
    double beats = 1.0;
    if (std::size_t colon = token.find(':'); colon != std::string::npos) {
      auto length = ParseNumber(std::string_view(token).substr(colon + 1));
      if (!length || *length <= 0.0 || *length > 64.0) return Fail("bad length in '" + token + "'");
      beats = *length;
      token.resize(colon);
    }
    if (token != "r") {
      std::string_view rest = token;
      while (!rest.empty()) {
        std::size_t plus = rest.find('+');
        std::string_view pitch = rest.substr(0, plus);
        auto key = Key(track, pitch);
        if (!key) return Fail("unknown " + std::string(track.drums ? "drum" : "pitch") + " '" + std::string(pitch) + "'");
        track.notes.push_back({track.beats, beats, *key, velocity});
        rest = plus == std::string_view::npos ? std::string_view() : rest.substr(plus + 1);
      }
    }
    // Advances once per token, not once per pitch, which is what makes a chord sound together; a
    // rest does only this step.
    track.beats += beats;
    return true;
  }

  static std::optional<int> Key(const ScoreTrack& track, std::string_view pitch) {
    if (!track.drums) return PitchKey(pitch);
    // No named drum starts with 'n', so this form cannot hide one.
    if (pitch.size() > 1 && pitch.front() == 'n') {
      auto key = ParseInt(pitch.substr(1));
      if (key && *key >= 27 && *key <= 87) return key;
      return std::nullopt;
    }
    auto found = DrumKeys().find(pitch);
    if (found == DrumKeys().end()) return std::nullopt;
    return found->second;
  }

  Score _score;
  std::vector<Token> _pending;
  int _line = 0;
  std::string _error;
};

} // namespace

std::optional<int> PitchKey(std::string_view pitch) {
  // Indexed by letter from A, but the values count semitones up from C, where an octave begins.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (pitch.size() < 2) return std::nullopt;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(pitch[0])));
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int key = kSemitones[letter - 'A'];
  std::size_t at = 1;
  // The size check above makes this index valid. Only a small 'b' in second place is a flat, so
  // "b4" is the note B and "bb3" is B flat.
  if (pitch[at] == '#') ++key, ++at;
  else if (pitch[at] == 'b') --key, ++at;
  auto octave = ParseInt(pitch.substr(at));
  if (!octave || *octave < 0 || *octave > 8) return std::nullopt;
  // "C4" is 0 + 5 * 12 = 60, "F#5" is 6 + 72 = 78 and "Bb3" is 10 + 48 = 58.
  key += (*octave + 1) * 12;
  if (key < 0 || key > 127) return std::nullopt;
  return key;
}

ScoreResult ParseScore(std::string_view text, std::string name) {
  Parser parser(std::move(name));
  int number = 0;
  // Blank lines are counted too, so numbers match an editor's. A last line without a newline is
  // still read, and a carriage return counts as white space when the line is split.
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    ++number;
    if (!parser.Line(line, number)) return {std::nullopt, parser.Error()};
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return parser.Finish();
}

} // namespace Zarvo::Music
