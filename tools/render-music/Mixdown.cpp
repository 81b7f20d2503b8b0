/*
 * Edits interleaved samples in place: one function wraps a tail onto a loop, one trims and fades
 * an ending, one sets the level. Level comes last, because folding can raise peaks and trailing
 * silence would pull the average down.
 */
#include "tools/render-music/Mixdown.h"

#include <algorithm>
#include <cmath>

namespace Zarvo::Music {

void FoldLoop(Sound& sound, std::size_t loopFrames) {
  auto channels = static_cast<std::size_t>(sound.channels);
  std::size_t loopSamples = loopFrames * channels;
  // Also guards the modulo below against zero.
  if (loopSamples == 0) return;
  if (sound.samples.size() < loopSamples) sound.samples.resize(loopSamples, 0.0f);
  // The loop is a whole number of frames, so the modulo keeps each sample in its own channel.
  for (std::size_t i = loopSamples; i < sound.samples.size(); ++i) sound.samples[i % loopSamples] += sound.samples[i];
  sound.samples.resize(loopSamples);
}

void TrimTail(Sound& sound, float threshold, float fadeSeconds) {
  auto channels = static_cast<std::size_t>(sound.channels);
  std::size_t frames = sound.Frames();
  while (frames > 0) {
    const float* frame = &sound.samples[(frames - 1) * channels];
    if (std::any_of(frame, frame + channels, [threshold](float v) { return std::fabs(v) > threshold; })) break;
    --frames;
  }
  sound.samples.resize(frames * channels);
  auto fadeFrames = std::min(frames, static_cast<std::size_t>(fadeSeconds * static_cast<float>(sound.frequency)));
  for (std::size_t i = 0; i < fadeFrames; ++i) {
    // Counts back from the end: over 4 frames the last gets 0, then 0.25, 0.5 and 0.75.
    float gain = static_cast<float>(i) / static_cast<float>(fadeFrames);
    std::size_t frame = frames - 1 - i;
    for (std::size_t c = 0; c < channels; ++c) sound.samples[frame * channels + c] *= gain;
  }
}

void Normalize(Sound& sound, float targetRms, float peakLimit) {
  if (sound.samples.empty()) return;
  double sumSquares = 0.0;
  float peak = 0.0f;
  for (float v : sound.samples) {
    sumSquares += static_cast<double>(v) * v;
    peak = std::max(peak, std::fabs(v));
  }
  if (peak <= 0.0f) return;
  auto rms = static_cast<float>(std::sqrt(sumSquares / static_cast<double>(sound.samples.size())));
  // With RMS 0.05, peak 0.6, target 0.11 and limit 0.89, the gains are 2.2 and 1.48; the smaller
  // wins.
  float gain = std::min(targetRms / rms, peakLimit / peak);
  for (float& v : sound.samples) v *= gain;
}

} // namespace Zarvo::Music
