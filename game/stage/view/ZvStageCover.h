#pragma once
// Marks a panel drawn over the stage (the information line, the run bar,
// the button that brings the code panels back): while it is switched on,
// the stage camera keeps the board out from under it. Panels of any canvas
// mark themselves this way, so the stage needs to know none of them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"

namespace Corvel {
class World;
}

namespace Halvorn::Zarvo {

class ZvStageCover : public Corvel::Behaviour {
public:
  // The screen rectangles (pixels, y up) of the switched-on covers of
  // `world`, in the order they were switched on.
  static std::vector<Corvel::Rect> ScreenRects(const Corvel::World& world);

  void OnEnable() override;
  void OnDisable() override;
};

} // namespace Halvorn::Zarvo
