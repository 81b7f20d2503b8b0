#pragma once
// What happens to a rendered tune before it ships. Music is cut to exactly
// its loop and the tail that rang past the loop's end (reverb, releasing
// notes) is added back onto the start, so the loop joins without a click or
// a gap. Jingles and clicks lose their trailing silence and end with a short
// fade. Both are brought to a common loudness so no tune shouts over another.
#include <cstddef>
#include <vector>

namespace Zarvo::Music {

struct Sound {
  int frequency = 44100;
  int channels = 2;
  std::vector<float> samples;  // interleaved

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// Cuts `sound` to `loopFrames` frames, adding everything after them onto the
// start (wrapping again if the tail is longer than the loop).
void FoldLoop(Sound& sound, std::size_t loopFrames);

// Drops trailing frames quieter than `threshold` and fades the last
// `fadeSeconds` out to silence.
void TrimTail(Sound& sound, float threshold, float fadeSeconds);

// Scales to `targetRms` unless that would push a peak above `peakLimit`.
void Normalize(Sound& sound, float targetRms, float peakLimit);

} // namespace Zarvo::Music
