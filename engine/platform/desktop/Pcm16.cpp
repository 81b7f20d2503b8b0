/*
 * Clamps and scales float samples to 16 bits, keeping mono and stereo interleaved and averaging
 * wider layouts into mono.
 */
#include "engine/platform/desktop/Pcm16.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Corvel::Desktop {

std::vector<ALshort> ToPcm16(std::span<const float> samples, int channels, ALenum& format) {
  // Scaling by 32767 keeps both ends in range: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds
  // to 16384.
  auto convert = [](float s) { return static_cast<ALshort>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); };
  std::vector<ALshort> pcm;
  if (channels == 1 || channels == 2) {
    format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    pcm.reserve(samples.size());
    for (float s : samples) pcm.push_back(convert(s));
    return pcm;
  }
  format = AL_FORMAT_MONO16;
  auto width = static_cast<std::size_t>(channels);
  std::size_t frames = samples.size() / width;
  pcm.reserve(frames);
  for (std::size_t frame = 0; frame < frames; ++frame) {
    float sum = 0;
    for (std::size_t c = 0; c < width; ++c) sum += samples[frame * width + c];
    // Dividing by the channel count keeps full-scale input on every channel from clipping.
    pcm.push_back(convert(sum / static_cast<float>(channels)));
  }
  return pcm;
}

} // namespace Corvel::Desktop
