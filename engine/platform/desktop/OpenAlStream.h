#pragma once
// Plays a streamed clip on one OpenAL source through a small ring of queued
// buffers: a few pieces are decoded ahead, and each frame's Refill decodes
// only what the source has finished with, so no frame waits for a whole
// song. A looping stream reads across the clip's end into its start inside
// one piece, so the loop joins sample for sample.
//
// The owner keeps the clip alive and says when to seek (the model's
// position jumped) and whether the music loops; the source is never set to
// loop itself, which would replay the ring rather than the song.
#include <array>
#include <cstddef>
#include <deque>
#include <vector>

#include <AL/al.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace Corvel::Desktop {

class OpenAlStream {
public:
  // Frames per piece and pieces in the ring: at 44.1 kHz about 0.75 s is
  // queued once the ring is full, enough to ride out a slow frame. A seek
  // queues one piece (0.19 s) and each frame adds one more at most, so no
  // frame decodes more than one piece.
  static constexpr std::size_t kPieceFrames = 8192;
  static constexpr std::size_t kPieces = 4;

  OpenAlStream(const AudioClip& clip, ALuint source);
  ~OpenAlStream();
  OpenAlStream(const OpenAlStream&) = delete;
  OpenAlStream& operator=(const OpenAlStream&) = delete;

  // Stops the source, drops what is queued and queues the first piece from
  // `seconds` into the clip. The source is left stopped.
  void Seek(float seconds, StreamLoop loop);
  // Takes back the pieces the source has played and queues one more piece
  // when the ring has room.
  // Returns true when the source ran dry while music is still queued (a
  // stall longer than the ring), so a playing owner starts it again.
  bool Refill(StreamLoop loop);
  // Seconds into the clip of what the source plays now.
  float Position() const;
  // Nothing queued any more: the music ended or its file failed.
  bool Drained() const { return _queued.empty(); }

private:
  struct Queued {
    ALuint buffer;
    std::size_t startFrame;
    std::size_t frames;
  };
  void Unqueue(ALint count);
  void FillOne(StreamLoop loop);
  bool Fill(ALuint buffer, StreamLoop loop);

  AudioStream _stream;
  ALuint _source;
  std::array<ALuint, kPieces> _buffers{};
  std::deque<Queued> _queued;
  std::deque<ALuint> _free;
  std::vector<float> _piece;
};

} // namespace Corvel::Desktop
