/*
 * Registers the lobby window as a focus panel and its popups as focus popups of a higher order.
 */
#include "screens/lobby/ZvLobbyFocus.h"

#include "framework/focus/HFocusGroup.h"
#include "screens/lobby/ZvWindow_Lobby.h"

namespace Halvorn::Zarvo::ZvLobbyFocus {

void Attach(ZvWindow_Lobby& w) {
  HFocusGroup::AddTo(w.Owner(), kLobbyOrder, eFocusKind::Panel);
  // Null entries in the list are skipped; the guide is added by its own call below.
  for (const ZvWindow_Lobby::NPopupBase* popup : w.Popups()) {
    if (popup) HFocusGroup::AddTo(popup->Root.Get(), kPopupOrder, eFocusKind::Popup);
  }
  HFocusGroup::AddTo(w.GuidePopup.Root.Get(), kPopupOrder, eFocusKind::Popup);
}

} // namespace Halvorn::Zarvo::ZvLobbyFocus
