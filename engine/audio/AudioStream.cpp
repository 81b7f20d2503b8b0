#include "engine/audio/AudioStream.h"

#include <sndfile.h>

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/log/Log.h"

namespace Corvel {

namespace {

// The store path says where the music lives; a clip opened by hand has its name.
const std::string& Called(const AudioClip& clip) {
  return clip.ResourcePath().empty() ? clip.Name() : clip.ResourcePath();
}

} // namespace

struct AudioStream::File {
  SNDFILE* handle = nullptr;
  ~File() {
    if (handle) sf_close(handle);
  }
};

AudioStream::AudioStream(const AudioClip& clip) : _clip(clip), _file(std::make_unique<File>()) {
  assert(clip.IsStreamed() && "AudioStream opened on a clip held in memory");
  SF_INFO info{};
  _file->handle = sf_open(clip.File().c_str(), SFM_READ, &info);
  if (!_file->handle) {
    Log::Error("{0}: the music cannot be streamed: {1}", Called(clip), sf_strerror(nullptr));
    _failed = true;
    return;
  }
  // The file changed since the clip was read from it: its frames are not
  // the ones the clip's length and loop point were made for.
  if (info.channels != clip.Channels() || info.samplerate != clip.Frequency()) {
    Fail("the file is no longer the clip it was");
  }
}

AudioStream::~AudioStream() = default;

void AudioStream::Seek(std::size_t frame) {
  if (_failed) return;
  frame = std::min(frame, _clip.Frames());
  if (sf_seek(_file->handle, static_cast<sf_count_t>(frame), SEEK_SET) < 0) {
    Fail("it cannot be wound to its play position");
    return;
  }
  _position = frame;
}

std::size_t AudioStream::Read(std::span<float> out, StreamLoop loop) {
  auto channels = static_cast<std::size_t>(_clip.Channels());
  std::size_t wanted = out.size() / channels;
  std::size_t written = 0;
  while (written < wanted && !_failed && _clip.Frames() > 0) {
    if (_position >= _clip.Frames()) {
      if (loop == StreamLoop::No) break;
      Seek(0);
      continue;
    }
    written += ReadRun(out.data() + written * channels, wanted - written);
  }
  return written;
}

// Up to the clip's end, in one read; a short read is a file cut short.
std::size_t AudioStream::ReadRun(float* out, std::size_t frames) {
  auto want = static_cast<sf_count_t>(std::min(frames, _clip.Frames() - _position));
  sf_count_t got = sf_readf_float(_file->handle, out, want);
  if (got < 0) got = 0;
  _position += static_cast<std::size_t>(got);
  if (got < want) Fail("the sound data ends early");
  return static_cast<std::size_t>(got);
}

void AudioStream::Fail(const char* what) {
  Log::Error("{0}: the music stops: {1} (frame {2} of {3})", Called(_clip), what, _position, _clip.Frames());
  _failed = true;
}

} // namespace Corvel
