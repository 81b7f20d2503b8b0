/*
 * Serializes a score into the bytes of a MIDI file, held in memory. Each track first becomes a
 * list of events at absolute ticks, in no particular order; Chunk then sorts them, turns the ticks
 * into the gaps the format stores, and wraps the bytes with their length. The tempo goes into a
 * leading chunk of its own, and all chunks share one end tick so that they finish together.
 */
#include "tools/render-music/MidiFile.h"

#include <algorithm>
#include <cmath>

namespace Zarvo::Music {

namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kDrumChannel = 9;
constexpr int kReverbSend = 40;  // a little room, so the tunes are not dry
constexpr int kChorusSend = 10;

struct Event {
  std::uint32_t tick;
  int order;  // note-offs before note-ons on the same tick, so repeated notes re-strike
  std::vector<std::uint8_t> bytes;
};

// Stores seven bits per byte, high group first, with the top bit set on all but the last byte. 480
// is 3 * 128 + 96, so it becomes 0x83 0x60. Five bytes are enough for any 32-bit value.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
  std::uint8_t buffer[5];
  int count = 0;
  do {
    buffer[count++] = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<std::uint8_t>(buffer[--count] | 0x80));
  out.push_back(buffer[0]);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Callers pass absolute beats, so rounding errors do not add up along a track.
std::uint32_t Tick(double beats) { return static_cast<std::uint32_t>(std::lround(beats * kTicksPerBeat)); }

std::vector<std::uint8_t> Chunk(std::vector<Event> events, std::uint32_t endTick) {
  // A stable sort keeps the setup events, added first at tick 0 with order 0, ahead of the notes.
  // Sorted ticks also keep the unsigned gaps below from wrapping.
  std::stable_sort(events.begin(), events.end(),
                   [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
  std::vector<std::uint8_t> body;
  std::uint32_t now = 0;
  for (const Event& event : events) {
    PutVariableLength(body, event.tick - now);
    body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    now = event.tick;
  }
  // Taking the larger value keeps the gap at zero when an event lies past the end tick.
  PutVariableLength(body, std::max(endTick, now) - now);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});  // end of track
  std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
  PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
  chunk.insert(chunk.end(), body.begin(), body.end());
  return chunk;
}

std::vector<Event> TrackEvents(const ScoreTrack& track, int channel) {
  auto status = [channel](int kind) { return static_cast<std::uint8_t>(kind | channel); };
  std::vector<Event> events;
  if (!track.drums) events.push_back({0, 0, {status(0xC0), static_cast<std::uint8_t>(track.program)}});
  events.push_back({0, 0, {status(0xB0), 7, static_cast<std::uint8_t>(track.volume)}});
  events.push_back({0, 0, {status(0xB0), 10, static_cast<std::uint8_t>(track.pan)}});
  events.push_back({0, 0, {status(0xB0), 91, kReverbSend}});
  events.push_back({0, 0, {status(0xB0), 93, kChorusSend}});
  for (const ScoreNote& note : track.notes) {
    auto key = static_cast<std::uint8_t>(note.key);
    // Notes sound slightly shorter than written, so a phrase breathes.
    double held = note.beats > 0.25 ? note.beats - 0.05 : note.beats * 0.8;
    events.push_back({Tick(note.startBeat), 1, {status(0x90), key, static_cast<std::uint8_t>(note.velocity)}});
    events.push_back({Tick(note.startBeat + held), 0, {status(0x80), key, 0}});
  }
  return events;
}

} // namespace

std::vector<std::uint8_t> WriteMidi(const Score& score, double tailSeconds) {
  // At 120 beats per minute a 3 s tail is 6 beats, so a 32-beat score ends at tick 38 * 480 =
  // 18240.
  std::uint32_t endTick = Tick(score.lengthBeats + tailSeconds / score.SecondsPerBeat());
  std::vector<std::uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  PutBigEndian(file, static_cast<std::uint32_t>(score.tracks.size() + 1), 2);
  PutBigEndian(file, kTicksPerBeat, 2);

  // Tempo 112 gives 535714 microseconds. The slowest tempo the parser takes, 20, gives 3000000,
  // which still fits the three bytes.
  auto microsPerBeat = static_cast<std::uint32_t>(std::lround(score.SecondsPerBeat() * 1e6));
  Event tempo{0, 0, {0xFF, 0x51, 0x03}};
  PutBigEndian(tempo.bytes, microsPerBeat, 3);
  auto conductor = Chunk({tempo}, endTick);
  file.insert(file.end(), conductor.begin(), conductor.end());

  int melodic = 0;
  for (const ScoreTrack& track : score.tracks) {
    if (melodic == kDrumChannel) ++melodic;  // channel 10 belongs to the drum kit
    // Ten melodic tracks get channels 0 to 8 and then 10; drum tracks use up no melodic number.
    int channel = track.drums ? kDrumChannel : melodic++;
    auto chunk = Chunk(TrackEvents(track, channel % 16), endTick);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}

} // namespace Zarvo::Music
