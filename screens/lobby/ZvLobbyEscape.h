#pragma once
// Escape in the lobby closes what lies on top, the way its own button does:
// the common question (취소; a notice with only 확인 stays for the pupil to
// read), then the guide, the level popup (back to the stages), the stage
// popup, my info and the ranking. The sign-in stays: there is nothing
// under it to go back to. A field being typed into keeps Escape.
#include "engine/core/Behaviour.h"

namespace Halvorn::Zarvo {

class ZvWindow_Lobby;

class ZvLobbyEscape : public Corvel::Behaviour {
public:
  // Closes the top popup that shows; false when none does.
  static bool CloseTopPopup(ZvWindow_Lobby& window);

protected:
  void Update() override;
};

} // namespace Halvorn::Zarvo
