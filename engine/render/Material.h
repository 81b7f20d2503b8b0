#pragma once
// How a surface looks: for now one colour, lit by the scene's directional
// light. Each renderer holds its own copy, so recolouring one dinosaur leaves
// the others alone.
#include "engine/math/Color.h"

namespace Corvel {

struct Material {
  Color color = Color::White();

  constexpr bool operator==(const Material&) const = default;
};

} // namespace Corvel
