/*
 * Keeps a loading window's bar and label in step: both restart at zero whenever the window is
 * enabled, and SetProgress then drives them from one fraction, skipping whichever is not set.
 */
#include "framework/window/HWindow_Loading.h"

#include "engine/text/Format.h"

namespace Halvorn {

void HWindow_Loading::Awake() {
  HWindow_base::Awake();
  _instance = this;
}

void HWindow_Loading::OnEnable() {
  HWindow_base::OnEnable();
  if (HSlider* slider = _loadingSlider.Get()) slider->SetValue(0.0f);
  if (Corvel::Text* label = _loadingPercent.Get()) label->SetText("0 %");
}

void HWindow_Loading::SetProgress(float progress) {
  if (HSlider* slider = _loadingSlider.Get()) slider->SetValue(progress);
  if (Corvel::Text* label = _loadingPercent.Get()) label->SetText(Corvel::Format("{0:0} %", progress * 100.0f));
}

} // namespace Halvorn
