#pragma once
// The state of the main game. Command blocks progress and the dinosaur can
// die only while Playing; the level's clock runs in Pause and Playing.
#include <cstdint>

namespace Halvorn::Zarvo {

enum class eGameState : std::int32_t {
  Pause = 0,
  Playing = 1,
  Result = 2,
  PopUp = 3,
  Max = 4,
};

} // namespace Halvorn::Zarvo
