#pragma once
// A sound in memory: interleaved float frames at a sample rate, as the
// resource store's ".wav" and ".ogg" importer reads them (AudioClipImporter),
// or as code makes them (tones for tests and tools). Immutable once made;
// sources share it.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/resources/Resource.h"

namespace Corvel {

class AudioClip final : public Resource {
public:
  // `samples` holds frames × channels values, channel by channel within a frame.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);

  // The file's name without its extension ("Click_4").
  const std::string& Name() const { return _name; }
  // Frames per second.
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }
  std::size_t Frames() const { return _frames; }
  // Seconds: frames ÷ frequency.
  float Length() const { return _length; }
  const std::vector<float>& Samples() const { return _samples; }

private:
  std::string _name;
  int _frequency;
  int _channels;
  std::size_t _frames;
  float _length;
  std::vector<float> _samples;
};

} // namespace Corvel
