/*
 * Fills the engine's shared type registry with the window classes, pairing each name a template
 * may use with a C++ member. Plain fields are bound as member pointers, the slider's values go
 * through its accessors, and button handlers are bound as methods. The base window's entries serve
 * the windows that name it as their base, so those add just their own members.
 */
#include "framework/window/HWindowTypes.h"

#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/UiBehaviour.h"
#include "framework/object/HObject.h"
#include "framework/window/HSlider.h"
#include "framework/window/HWindowManager.h"
#include "framework/window/HWindow_Loading.h"
#include "framework/window/HWindow_MessageBox.h"
#include "framework/window/HWindow_base.h"

namespace Halvorn {

// The message box and the loading window declare this function a friend, which is what lets it
// take pointers to their private members; the same lines moved into another function would not
// compile. ToggleOpenClose has two overloads, so the cast picks the one without an argument.
void RegisterWindowTypes() {
  Corvel::TypeRegistry& r = Corvel::TypeRegistry::Instance();
  // The methods a layout's buttons may call on any window.
  r.Register<HWindow_base>("HWindow_base")
      .Base<HObject>()
      .Field("BringToFront", &HWindow_base::BringToFront)
      .Field("UsingFocusWindow", &HWindow_base::UsingFocusWindow)
      .Method("Open", &HWindow_base::Open)
      .Method("Close", &HWindow_base::Close)
      .Method("ToggleOpenClose", static_cast<bool (HWindow_base::*)()>(&HWindow_base::ToggleOpenClose))
      .Method("RefreshData", &HWindow_base::RefreshData)
      .Method("DisableButton", &HWindow_base::DisableButton)
      .Method("EnableButton", &HWindow_base::EnableButton)
      .Method("SetGroupButton", &HWindow_base::SetGroupButton)
      .Method("DisableGroupButton", &HWindow_base::DisableGroupButton)
      .Method("EnableGroupButton", &HWindow_base::EnableGroupButton);
  // The quoted name is what templates use and may differ from the member: "BaseCanvas" is bound to
  // _baseCanvas. Renaming the member leaves templates alone, while changing the string does not.
  r.Register<HWindowManager>("HWindowManager")
      .Field("_fade_image", &HWindowManager::_fade_image)
      .Field("BaseCanvas", &HWindowManager::_baseCanvas)
      .Field("PostCanvas", &HWindowManager::_postCanvas);
  // _type is bound directly to the member, so a value written through it does not pass through
  // SetType, which shows and hides the buttons.
  r.Register<HWindow_MessageBox>("HWindow_MessageBox")
      .Base<HWindow_base>()
      .Field("_sound_button", &HWindow_MessageBox::_sound_button)
      .Field("_type", &HWindow_MessageBox::_type)
      .Field("_message", &HWindow_MessageBox::_message)
      .Field("_button_yes", &HWindow_MessageBox::_button_yes)
      .Field("_button_no", &HWindow_MessageBox::_button_no)
      .Field("_button_ok", &HWindow_MessageBox::_button_ok)
      .Method("OnClick_OK", &HWindow_MessageBox::OnClick_OK)
      .Method("OnClick_Yes", &HWindow_MessageBox::OnClick_Yes)
      .Method("OnClick_No", &HWindow_MessageBox::OnClick_No);
  // FillRect and SetFillRect deal in plain pointers, so the two lambdas convert to and from the
  // Ref held on the registry's side.
  r.Register<HSlider>("HSlider")
      .Base<Corvel::UiBehaviour>()
      .Property("minValue", &HSlider::MinValue, &HSlider::SetMinValue)
      .Property("maxValue", &HSlider::MaxValue, &HSlider::SetMaxValue)
      .Property("value", &HSlider::Value, &HSlider::SetValue)
      .Property("fillRect", [](const HSlider& s) { return Corvel::Ref<Corvel::RectTransform>(s.FillRect()); },
                [](HSlider& s, Corvel::Ref<Corvel::RectTransform> fill) { s.SetFillRect(fill.Get()); });
  // SetProgress takes a fraction, not a percentage: 0.5 gives "50 %".
  r.Register<HWindow_Loading>("HWindow_Loading")
      .Base<HWindow_base>()
      .Field("LoadingSlider", &HWindow_Loading::_loadingSlider)
      .Field("LoadingPercent", &HWindow_Loading::_loadingPercent)
      .Method("SetProgress", &HWindow_Loading::SetProgress);
}

} // namespace Halvorn
