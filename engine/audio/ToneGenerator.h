#pragma once
// Sine tones and short tunes made in code: the shipped placeholder sounds
// and the clips of audio tests. Every note fades in and out over a few
// milliseconds so that notes and loop points do not click.
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Corvel {

// One note of a tune; a frequency of 0 is a rest.
struct ToneNote {
  float frequency;
  float seconds;
};

class ToneGenerator {
public:
  static constexpr int kSampleRate = 22050;
  static constexpr float kAmplitude = 0.4f;

  // A mono sine tone of `frequency` Hz lasting `seconds`.
  static std::shared_ptr<AudioClip> Sine(std::string name, float frequency, float seconds,
                                         int sampleRate = kSampleRate);
  // The notes one after another, mono.
  static std::shared_ptr<AudioClip> Tune(std::string name, std::span<const ToneNote> notes,
                                         int sampleRate = kSampleRate);
};

} // namespace Corvel
