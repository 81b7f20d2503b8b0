#pragma once
// The pupil's text size applied to what is on screen now: every label of
// the world is measured again at the new size and the groups above it are
// laid out again in the next frame, so a block grows with its label and a
// popup with its lines. Labels made later pick the size up by themselves.
namespace Corvel {

class World;

// The text sizes a pupil can choose, in percent of the labels' own, smallest
// first: large enough to help, small enough that every screen still fits.
inline constexpr int kOfferedTextSizes[] = {100, 125, 150};

void ApplyTextScale(World& world, float factor);

} // namespace Corvel
