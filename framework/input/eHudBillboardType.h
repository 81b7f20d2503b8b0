#pragma once
// How a world display turns towards the camera: fully with it, or about the
// vertical axis only, so it stays upright while the camera tilts.
#include <cstdint>

namespace Halvorn {

enum class eHudBillboardType : std::int32_t { CameraLook = 0, RotationY = 1, Max = 2 };

} // namespace Halvorn
