/*
 * Turns the engine's key list into dropdown options and a chosen name back into a key code,
 * falling back to A for an unknown name.
 */
#include "blocks/control/Pyx_KeyDropdown.h"

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Pyx_KeyDropdown {

void Fill(Corvel::Dropdown& dropdown) {
  std::vector<std::string> names;
  int chosen = 0;
  for (Corvel::KeyCode key : Corvel::AllKeys()) {
    // The size before the append is the index this name is about to get.
    if (Corvel::KeyName(key) == kDefaultKeyName) chosen = static_cast<int>(names.size());
    names.emplace_back(Corvel::KeyName(key));
  }
  dropdown.ClearOptions();
  dropdown.AddOptions(names);
  dropdown.RefreshShownValue();
  dropdown.SetValue(chosen);
}

Corvel::KeyCode ParseKey(std::string_view name) { return Corvel::ParseKeyName(name).value_or(Corvel::KeyCode::A); }

} // namespace Pyx_KeyDropdown
