#pragma once
// The lobby's language button, in its top left corner: it says which
// language shows ("언어: 한국어", "Language: English") and a click goes on to
// the next one offered (Korean, then every catalogue in turn). Every text
// changes at once, and the choice is kept in the settings for the next run.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo {

class ZvLanguageSwitch : public Corvel::Behaviour {
public:
  static constexpr const char* kObjectName = "LanguageSwitch";
  static constexpr const char* kLabel = "언어: 한국어";

  // The one after `current` in `offered`, round; the first when `current`
  // is none of them.
  static std::string NextLanguage(const std::vector<std::string>& offered, const std::string& current);

  void OnClickSwitch();
  Corvel::Text* Label() const { return _label.Get(); }

protected:
  void Awake() override;

private:
  Corvel::Ref<Corvel::Text> _label;
};

} // namespace Halvorn::Zarvo
