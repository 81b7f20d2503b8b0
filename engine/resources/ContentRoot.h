#pragma once
// Where the game's content folder is when neither the program nor the
// environment names one. An installed program keeps it beside itself
// (<prefix>/bin/zarvo reads <prefix>/share/zarvo/Resources), so a copy
// unpacked under any prefix finds its own; a program run from its build
// tree reads the source tree it was built from; the folder the build
// installs to comes last, for a program moved out of both.
#include <filesystem>

namespace Corvel {

struct ContentPlaces {
  std::filesystem::path executable;  // the running program's file; may be empty
  std::filesystem::path sourceTree;  // assets/Resources of the source tree; empty in packages
  std::filesystem::path installed;   // <install prefix>/share/zarvo/Resources
};

// The first of the three that is a folder. When none is: the source tree,
// so messages about missing content name the folder a developer expects,
// or the installed folder for a program built without one.
std::filesystem::path ChooseContentRoot(const ContentPlaces& places);

// The content folder beside an installed program at `executable`.
std::filesystem::path ContentBesideProgram(const std::filesystem::path& executable);

// The running program's file, empty when the system does not say.
std::filesystem::path RunningProgram();

} // namespace Corvel
