#pragma once
// The pupil's stars as the lobby counts them: the game's first grade, each
// stage's five levels of up to three stars. Zero for every stage when there
// is no star manager (a lobby drawn on its own).
#include <cstdint>

namespace Halvorn::Zarvo {

inline constexpr std::int32_t kStarsPerStage = 15;

// Stage from 1 to 6; 0 outside them.
std::int32_t StageStars(std::int32_t stage);
std::int32_t AllStars();

} // namespace Halvorn::Zarvo
