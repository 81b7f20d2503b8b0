#include "engine/audio/AudioClip.h"

#include <cassert>
#include <utility>

namespace Corvel {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : _name(std::move(name)), _frequency(frequency), _channels(channels), _samples(std::move(samples)) {
  assert(frequency > 0 && "AudioClip made with a frequency of 0 or less");
  assert(channels > 0 && "AudioClip made without channels");
  assert(_samples.size() % static_cast<std::size_t>(channels) == 0 && "AudioClip samples are not whole frames");
  _frames = _samples.size() / static_cast<std::size_t>(_channels);
  _length = static_cast<float>(static_cast<double>(_frames) / _frequency);
}

} // namespace Corvel
