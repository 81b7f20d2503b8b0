/*
 * Builds clips in two forms: one takes its samples up front, the other keeps a file path and
 * decodes on the first call to Samples(). Both know their frame count and length from
 * construction.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>
#include <utility>

#include "engine/audio/AudioStream.h"

namespace Corvel {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)) {
  assert(frequency > 0 && "AudioClip made with a frequency of 0 or less");
  assert(channels > 0 && "AudioClip made without channels");
  // Tests the member, because the parameter has already been moved from.
  assert(_samples.size() % static_cast<std::size_t>(channels) == 0 && "AudioClip samples are not whole frames");
  // A frame holds one sample per channel: 88200 stereo samples make 44100 frames, which last 1
  // second at 44100 Hz.
  _frames = _samples.size() / static_cast<std::size_t>(_channels);
  _length = static_cast<float>(static_cast<double>(_frames) / _frequency);
}

AudioClip::AudioClip(std::string name, std::filesystem::path file, int frequency, int channels, std::size_t frames)
    : _name(std::move(name)), _frequency(frequency), _channels(channels), _frames(frames),
      _length(static_cast<float>(static_cast<double>(frames) / frequency)), _file(std::move(file)),
      _decoded(false) {
  assert(frequency > 0 && "AudioClip made with a frequency of 0 or less");
  assert(channels > 0 && "AudioClip made without channels");
  assert(!_file.empty() && "A streamed AudioClip made without its file");
}

const std::vector<float>& AudioClip::Samples() const {
  if (_decoded) return _samples;
  // Set before reading, so a failed decode is not retried and later calls return the same buffer.
  _decoded = true;
  // Zeros first, so a file that fails part way leaves silence, not garbage.
  _samples.assign(_frames * static_cast<std::size_t>(_channels), 0.0f);
  AudioStream stream(*this);
  stream.Read(_samples, StreamLoop::No);
  return _samples;
}

} // namespace Corvel
