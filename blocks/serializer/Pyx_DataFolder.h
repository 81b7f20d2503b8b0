#pragma once
// Where the block engine keeps its files: a setting. On the desktop it
// defaults to the user's data folder ($XDG_DATA_HOME, else ~/.local/share)
// followed by "zarvo/Data/08. Zarvo/Pyxworks"; saved programs live in its
// "Saves" folder, in a folder of its own for each pupil signed in, so that
// pupils sharing a machine do not see each other's programs. Tests point it
// at a temporary folder.
#include <filesystem>
#include <string>
#include <string_view>

class Pyx_DataFolder {
public:
  static std::filesystem::path Get();
  // An empty path goes back to the default.
  static void Set(std::filesystem::path folder);
  // "Saves", or "Saves/pupil-<the login's bytes in hex>" once a pupil is
  // set: a login is anyone's text, never a path of its own.
  static std::filesystem::path SavesFolder();
  // The pupil whose programs the saves folder holds; empty for none.
  static void SetPupil(const std::string& login) { _pupil = login; }
  // `text`'s bytes as lower-case hex: a folder name made of a login, which
  // is anyone's text, can never be a path of its own ("../x", "/").
  static std::string HexName(std::string_view text);
  // The user's data folder + "zarvo/Data/08. Zarvo/Pyxworks".
  static std::filesystem::path Default();

private:
  static inline std::filesystem::path _folder;
  static inline std::string _pupil;
};
