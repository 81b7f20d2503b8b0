/*
 * Builds mono clips by appending each note's samples to one buffer; Sine is a Tune of a single
 * note.
 */
#include "engine/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Corvel {

namespace {

constexpr double kFadeSeconds = 0.005;

void AppendNote(std::vector<float>& samples, ToneNote note, int sampleRate) {
  auto frames = static_cast<std::size_t>(std::lround(static_cast<double>(note.seconds) * sampleRate));
  // At 22050 Hz this is 110 frames. The minimum of 1 keeps very low rates from dividing by zero
  // below.
  auto fadeFrames = static_cast<double>(std::max<std::size_t>(1, static_cast<std::size_t>(kFadeSeconds * sampleRate)));
  // A frequency of 0 gives a step of 0, so every sine is 0 and the rest is silent.
  double step = 2.0 * std::numbers::pi * note.frequency / sampleRate;
  for (std::size_t i = 0; i < frames; ++i) {
    // The distance to the nearer end is 0 at the first and last frame, so notes meet at silence.
    double edge = static_cast<double>(std::min(i, frames - 1 - i));
    double envelope = std::min(1.0, edge / fadeFrames);
    double wave = std::sin(step * static_cast<double>(i));
    samples.push_back(static_cast<float>(ToneGenerator::kAmplitude * envelope * wave));
  }
}

} // namespace

std::shared_ptr<AudioClip> ToneGenerator::Sine(std::string name, float frequency, float seconds, int sampleRate) {
  ToneNote note{frequency, seconds};
  return Tune(std::move(name), std::span<const ToneNote>(&note, 1), sampleRate);
}

std::shared_ptr<AudioClip> ToneGenerator::Tune(std::string name, std::span<const ToneNote> notes, int sampleRate) {
  std::vector<float> samples;
  for (const ToneNote& note : notes) AppendNote(samples, note, sampleRate);
  return std::make_shared<AudioClip>(std::move(name), sampleRate, 1, std::move(samples));
}

} // namespace Corvel
