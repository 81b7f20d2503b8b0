#pragma once
// Where the block engine keeps its files: a setting. On the desktop it
// defaults to the user's data folder ($XDG_DATA_HOME, else ~/.local/share)
// followed by "zarvo/Data/08. Zarvo/Pyxworks"; saved programs live in its
// "Saves" folder. Tests point it at a temporary folder.
#include <filesystem>

class Pyx_DataFolder {
public:
  static std::filesystem::path Get();
  // An empty path goes back to the default.
  static void Set(std::filesystem::path folder);
  static std::filesystem::path SavesFolder() { return Get() / "Saves"; }
  // The user's data folder + "zarvo/Data/08. Zarvo/Pyxworks".
  static std::filesystem::path Default();

private:
  static inline std::filesystem::path _folder;
};
