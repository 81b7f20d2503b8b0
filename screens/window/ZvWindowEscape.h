#pragma once
// Escape on the main-game window closes its top popup the way the popup's
// own button does: the tutorial (to its end), the story (건너뛰기), the
// pause popup (계속하기), then the clear or the retry popup (its X); with
// none open, a running program stops as with the stop button. The
// coding screen's menus lie above every popup: while one is open, or was
// closed in this frame, Escape is theirs; a field being typed into keeps it
// too.
#include "engine/core/Behaviour.h"

namespace Halvorn::Zarvo {

class ZvWindow_MainGame;

class ZvWindowEscape : public Corvel::Behaviour {
public:
  // Closes the top popup that shows; false when none does.
  static bool CloseTopPopup(ZvWindow_MainGame& window);

protected:
  void Update() override;
};

} // namespace Halvorn::Zarvo
