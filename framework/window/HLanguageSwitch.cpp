/*
 * Builds a clickable picture with a text label as a child of its owner, and moves the program to
 * the next available language on a click. Awake creates the objects and connects the click to
 * OnClickSwitch, which leads through SwitchToNext to NextLanguage for the choice. WireTo can
 * replace that connection, but only once Awake has made the button.
 */
#include "framework/window/HLanguageSwitch.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/ColorContrast.h"
#include "engine/text/Translations.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Halvorn {

std::string HLanguageSwitch::NextLanguage(const std::vector<std::string>& offered, const std::string& current) {
  if (offered.empty()) return Corvel::Translations::kSourceLanguage;
  auto found = std::find(offered.begin(), offered.end(), current);
  // The order matters: found is advanced only when it is not already the end. With A, B, C
  // offered, B gives C, while C steps onto the end and wraps to A.
  if (found == offered.end() || ++found == offered.end()) return offered.front();
  return *found;
}

void HLanguageSwitch::Awake() {
  Corvel::RectTransform* rect = Corvel::RectTransform::Create(kObjectName, Owner());
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  // Under the top-left corner's own button, on every screen that has one.
  rect->SetAnchoredPosition({40, -160});
  rect->SetSizeDelta({380, 96});
  auto* background = rect->Owner()->AddComponent<Corvel::Image>();
  background->SetSprite(Picture);
  background->SetType(Corvel::ImageType::Sliced);
  background->SetBorderValues({36, 36, 36, 36});
  auto* button = rect->Owner()->AddComponent<Corvel::Button>();
  button->SetTargetGraphic(background);
  button->onClick.AddListener({this, &HLanguageSwitch::OnClickSwitch});
  _button.Reset(button);

  Corvel::RectTransform* box = Corvel::RectTransform::Create("Label", rect->Owner());
  // Anchors from corner to corner with no offsets make the label fill the button.
  box->SetPlacement({0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* label = box->Owner()->AddComponent<Corvel::Text>();
  label->SetText(kLabel);
  label->SetFontSize(34);
  label->SetFontStyle(Corvel::FontStyle::Bold);
  // Dark on the light blue picture: white on it reads too faintly.
  label->SetColor(Corvel::kDarkInk);
  label->SetAlignment(Corvel::TextAnchor::MiddleCenter);
  // Keeps the label out of pointer hits, so a click lands on the picture beneath it.
  label->SetRaycastTarget(false);
  _label.Reset(label);
}

void HLanguageSwitch::WireTo(Corvel::ButtonClickCall call) {
  Corvel::Button* button = _button.Get();
  if (!button) return;
  // Drops the listener added in Awake; if the new call also switched the language, one click would
  // otherwise advance two steps.
  button->onClick.RemoveAllListeners();
  button->SetClickCall(std::move(call));
}

void HLanguageSwitch::SwitchToNext() {
  const std::string next =
      NextLanguage(Corvel::Translations::Available(), Corvel::Translations::Language());
  // SwitchLanguage reports a failure as a non-empty text, which is only logged here.
  if (std::string problem = Corvel::SwitchLanguage(next); !problem.empty()) {
    Corvel::Log::Warning("HLanguageSwitch: {0}", problem);
  }
}

} // namespace Halvorn
