#pragma once
// The keyboard-key chooser shared by the key trigger and the key-pressed
// operation: every key name of the engine in its fixed order, "A" chosen,
// and the A key for a name that names no key.
#include <string_view>

#include "engine/input/KeyCode.h"

namespace Corvel {
class Dropdown;
}

namespace Pyx_KeyDropdown {

inline constexpr const char* kDefaultKeyName = "A";

void Fill(Corvel::Dropdown& dropdown);
Corvel::KeyCode ParseKey(std::string_view name);

} // namespace Pyx_KeyDropdown
