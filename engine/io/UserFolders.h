#pragma once
// Where the game keeps the user's files on a desktop, by the XDG base
// directory rules: settings under $XDG_CONFIG_HOME (else ~/.config), saved
// programs and the bundled server's database under $XDG_DATA_HOME (else
// ~/.local/share), logs under $XDG_STATE_HOME (else ~/.local/state), each
// in a "zarvo" folder. Tests point the three variables at a temporary folder.
// A relative XDG value is ignored, as the rules ask.
#include <filesystem>

namespace Corvel {

class UserFolders {
public:
  static std::filesystem::path Config();
  static std::filesystem::path Data();
  static std::filesystem::path State();
};

} // namespace Corvel
