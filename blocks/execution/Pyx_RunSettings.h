#pragma once
// The sound names the run controls play. The game root fills this record
// from its own game settings when it starts; until then it holds the
// game's default names.
#include <string>

struct Pyx_RunSettings {
  // The effect of the Play button.
  std::string ButtonClickSoundName = "Click_4";
  // The music while a program runs.
  std::string GamePlayingSoundName = "Game_Playing";
  // The effect of a block dropped in the editor.
  std::string CodingBlockSoundName = "CodingBlockDown";

  // The record in use, for the whole process.
  static Pyx_RunSettings& Current();
};
