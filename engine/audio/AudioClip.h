#pragma once
// A sound: interleaved float frames at a sample rate. Short sounds (effects,
// jingles, tones made in code) are held in memory whole. Long music read by
// the resource store's importer is a streamed clip instead: it knows its
// file, rate, channels and length but holds no samples, and mixers play it
// through an AudioStream a piece at a time (the clips' loops are made to
// join at their last frame). Immutable once made; sources share it.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/resources/Resource.h"

namespace Corvel {

class AudioClip final : public Resource {
public:
  // `samples` holds frames × channels values, channel by channel within a frame.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);
  // A clip left in `file`, whose header gave the rest.
  AudioClip(std::string name, std::filesystem::path file, int frequency, int channels, std::size_t frames);

  // The file's name without its extension ("Click_4").
  const std::string& Name() const { return _name; }
  // Frames per second.
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }
  std::size_t Frames() const { return _frames; }
  // Seconds: frames ÷ frequency.
  float Length() const { return _length; }
  // Played from its file rather than from memory.
  bool IsStreamed() const { return !_file.empty(); }
  // The file of a streamed clip; empty for one held in memory.
  const std::filesystem::path& File() const { return _file; }
  // Every sample. A streamed clip decodes its whole file on the first call
  // and keeps it (tools and tests look at music this way; the game's mixer
  // never does); frames the file no longer holds read as silence.
  const std::vector<float>& Samples() const;

private:
  std::string _name;
  int _frequency;
  int _channels;
  std::size_t _frames;
  float _length;
  std::filesystem::path _file;
  mutable std::vector<float> _samples;
  mutable bool _decoded = true;
};

} // namespace Corvel
