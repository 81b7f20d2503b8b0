#pragma once
// The shape of the game's level set: six stages of five levels, stage s
// level l authored as "01. Levels/Level{ss}-{ll}". The lobby shows the
// stages, the main-game scene finds the next level within them, and the
// checker plays every one.
#include <cstdint>

namespace Halvorn::Zarvo {

inline constexpr std::int32_t kStageCount = 6;
inline constexpr std::int32_t kLevelsPerStage = 5;

} // namespace Halvorn::Zarvo
