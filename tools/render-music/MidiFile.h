#pragma once
// Turns a Score into a Standard MIDI File (format 1, one track per score
// track plus a tempo track) that a General MIDI synthesizer can play.
// `tailSeconds` of silence are kept after the loop's end so the synthesizer
// renders the reverb and the last notes' release; the mixdown folds that
// tail back onto the loop's start.
#include <cstdint>
#include <vector>

#include "tools/render-music/Score.h"

namespace Zarvo::Music {

std::vector<std::uint8_t> WriteMidi(const Score& score, double tailSeconds);

} // namespace Zarvo::Music
