#pragma once
// The pupil's last program of each level, kept on its own so that opening
// a level may start from an empty canvas and still give it back in one
// press. It is written whenever the program is played and whenever the
// canvas is about to be emptied or left (a canvas with nothing under its
// start block keeps the save it had), one file per level and per pupil:
//
//   <block data folder>/LastPrograms/<pupil>/Level01-03.Pyx
//
// The pupil's folder is "guest" without a signed-in ID, else "u" and the
// ID's bytes in hex, so no ID, whatever it holds, names another folder.
// Apart from the save panel's files, which the pupil names.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "blocks/serializer/Pyx_ProgramFile.h"

class Pyx_ProgrammingEnv;

namespace Halvorn::Zarvo {

class ZvScene_MainGame;

class ZvLastProgram {
public:
  static std::filesystem::path Folder(std::string_view pupilId);
  static std::filesystem::path File(std::string_view pupilId, std::int32_t stage, std::int32_t level);
  // The file of the session's pupil.
  static std::filesystem::path File(std::int32_t stage, std::int32_t level);
  static bool Exists(std::int32_t stage, std::int32_t level);

  // Keeps the environment's program for the level; false (and the old file
  // left) when nothing stands under a start block or the write fails.
  static bool Keep(Pyx_ProgrammingEnv& env, std::int32_t stage, std::int32_t level);
  // The scene's canvas holds the level's kept program instead of its blocks.
  static Pyx_LoadReport Restore(ZvScene_MainGame& scene, std::int32_t stage, std::int32_t level);
};

} // namespace Halvorn::Zarvo
