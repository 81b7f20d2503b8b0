#pragma once
// Reads a streamed clip's file a piece at a time, for a mixer that plays
// long music without holding it decoded. Each stream has its own file
// handle and play position, so two sources can play the same music at two
// places (a cross-fade). Looping reads run on from the clip's last frame to
// its first inside one call, so the join has neither gap nor click.
//
// A file that is gone, cut short or not sound any more when the stream
// reads it gives one error line naming the clip; the stream then yields
// nothing more and whoever plays it falls silent. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace Corvel {

enum class StreamLoop : std::uint8_t { No = 0, Yes = 1 };

class AudioStream {
public:
  // Opens the file of a streamed clip, which must outlive the stream.
  explicit AudioStream(const AudioClip& clip);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  const AudioClip& Clip() const { return _clip; }
  // The next frame Read gives, from 0 to the clip's frame count.
  std::size_t Position() const { return _position; }
  // The file could not be read as the clip promised; nothing more comes.
  bool Failed() const { return _failed; }

  // Moves to `frame` (clamped to the clip's end).
  void Seek(std::size_t frame);
  // Fills `out` with up to out.size() ÷ channels whole frames and returns
  // how many it wrote: fewer only at the end of a clip that does not loop,
  // or once the file failed.
  std::size_t Read(std::span<float> out, StreamLoop loop);

private:
  std::size_t ReadRun(float* out, std::size_t frames);
  void Fail(const char* what);

  const AudioClip& _clip;
  struct File;
  std::unique_ptr<File> _file;
  std::size_t _position = 0;
  bool _failed = false;
};

} // namespace Corvel
