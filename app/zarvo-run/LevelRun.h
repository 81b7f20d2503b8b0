#pragma once
// zarvo-run's level mode: opens "01. Levels/LevelSS-LL" as the main-game
// scene does (board built, dinosaur placed on the start, level started),
// steps frames at 1/60 s and prints the board as text. A level that does not
// load or cannot be played exits with 1 after printing, on standard error,
// the file, the line and the fault.
#include <string_view>

namespace ZarvoRun {

struct LevelChoice {
  int stage = 0;
  int level = 0;
};

// "1-1" or "01-01"; false for anything else.
bool ParseLevelChoice(std::string_view text, LevelChoice& out);

int RunLevel(LevelChoice choice, int frames);

} // namespace ZarvoRun
