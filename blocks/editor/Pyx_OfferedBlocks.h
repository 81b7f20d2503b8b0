#pragma once
// Which blocks of a program a canvas does not offer. A level's canvas holds
// only the level's blocks, however a program comes back to it (an undo
// step, a file from the save menu): a program with any other kind is not
// put on the canvas at all, since a part of it would be another program.
#include <string>
#include <string_view>
#include <vector>

class I_Pyx_ProgrammingEnv;

namespace Pyx_OfferedBlocks {

// The kinds of `programText` that `env` does not offer, each once, in the
// order of the text; none when `env` offers every kind.
std::vector<std::string> Outside(const I_Pyx_ProgrammingEnv* env, std::string_view programText);

// "'Attack', 'Jump'"
std::string Listed(const std::vector<std::string>& kinds);

} // namespace Pyx_OfferedBlocks
