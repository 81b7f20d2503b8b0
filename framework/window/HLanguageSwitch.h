#pragma once
// The language button of the lobby and the sign-in panel, in the top left
// corner of the object it is added to: it says which language shows
// ("언어: 한국어", "Language: English") and a click goes on to the next one
// offered (Korean, then every catalogue in turn). Every text changes at
// once, and the choice is kept in the settings for the next run.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Halvorn {

class HLanguageSwitch : public Corvel::Behaviour {
public:
  static constexpr const char* kObjectName = "LanguageSwitch";
  static constexpr const char* kLabel = "언어: 한국어";
  static inline std::string Picture = "05. Gui/Pictures/Button_Blue";

  // The one after `current` in `offered`, round; the first when `current`
  // is none of them.
  static std::string NextLanguage(const std::vector<std::string>& offered, const std::string& current);

  // Shows the next language offered, every text at once.
  static void SwitchToNext();

  void OnClickSwitch() { SwitchToNext(); }
  // A window whose buttons all call its own methods wires this one too; the
  // click then does only that call.
  void WireTo(Corvel::ButtonClickCall call);
  Corvel::Text* Label() const { return _label.Get(); }
  Corvel::Button* SwitchButton() const { return _button.Get(); }

protected:
  void Awake() override;

private:
  Corvel::Ref<Corvel::Text> _label;
  Corvel::Ref<Corvel::Button> _button;
};

} // namespace Halvorn
