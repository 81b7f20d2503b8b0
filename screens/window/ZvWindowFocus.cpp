#include "screens/window/ZvWindowFocus.h"

#include "framework/focus/HFocusGroup.h"
#include "screens/window/ZvWindow_MainGame.h"

namespace Halvorn::Zarvo::ZvWindowFocus {

namespace {

void Group(Corvel::SceneObject* object, int order, bool modal) {
  if (!object || object->GetComponent<HFocusGroup>()) return;
  auto* group = object->AddComponent<HFocusGroup>();
  group->order = order;
  group->modal = modal;
}

} // namespace

void Attach(ZvWindow_MainGame& w) {
  Group(w.Owner(), kWindowOrder, false);
  for (const auto& popup : {w.Popup_Story.Story, w.Popup_Tutorial.Button_Next, w.Popup_Pause.Root,
                            w.Popup_Result.Root, w.Popup_Retry.Root}) {
    Group(popup.Get(), kPopupOrder, true);
  }
}

} // namespace Halvorn::Zarvo::ZvWindowFocus
