#include "screens/lobby/ZvLobbyFocus.h"

#include "framework/focus/HFocusGroup.h"
#include "screens/lobby/ZvWindow_Lobby.h"

namespace Halvorn::Zarvo::ZvLobbyFocus {

namespace {

void Group(Corvel::SceneObject* object, int order, bool modal) {
  if (!object || object->GetComponent<HFocusGroup>()) return;
  auto* group = object->AddComponent<HFocusGroup>();
  group->order = order;
  group->modal = modal;
}

} // namespace

void Attach(ZvWindow_Lobby& w) {
  Group(w.Owner(), kLobbyOrder, false);
  for (const ZvWindow_Lobby::NPopupBase* popup : w.Popups()) {
    if (popup) Group(popup->Root.Get(), kPopupOrder, true);
  }
  Group(w.GuidePopup.Root.Get(), kPopupOrder, true);
}

} // namespace Halvorn::Zarvo::ZvLobbyFocus
