/*
 * Registers the window and five popup objects as focus groups, so Attach must run once those
 * objects exist.
 */
#include "screens/window/ZvWindowFocus.h"

#include "framework/focus/HFocusGroup.h"
#include "screens/window/ZvWindow_MainGame.h"

namespace Halvorn::Zarvo::ZvWindowFocus {

void Attach(ZvWindow_MainGame& w) {
  HFocusGroup::AddTo(w.Owner(), kWindowOrder, eFocusKind::Panel);
  // Button_Next stays active across both tutorial pages, so one group covers them.
  for (const auto& popup : {w.Popup_Story.Story, w.Popup_Tutorial.Button_Next, w.Popup_Pause.Root,
                            w.Popup_Result.Root, w.Popup_Retry.Root}) {
    HFocusGroup::AddTo(popup.Get(), kPopupOrder, eFocusKind::Popup);
  }
}

} // namespace Halvorn::Zarvo::ZvWindowFocus
