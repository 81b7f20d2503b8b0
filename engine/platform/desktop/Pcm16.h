#pragma once
// Float frames to the 16-bit samples every OpenAL plays: whole clips when
// they become buffers, and each piece of streamed music.
#include <span>
#include <vector>

#include <AL/al.h>

namespace Corvel::Desktop {

// `samples` holds whole frames of `channels` values. Mono and stereo keep
// their channels; more are mixed down to one. `format` is set to match.
std::vector<ALshort> ToPcm16(std::span<const float> samples, int channels, ALenum& format);

} // namespace Corvel::Desktop
