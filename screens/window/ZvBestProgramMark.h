#pragma once
// The clear popup's line on the program's size: its blocks against the
// shortest program known to clear the level, "블록 7개 — 가장 짧은 프로그램은
// 6개", and a mark when it is as short ("블록 6개 — 가장 짧은 프로그램이에요!").
// Levels that name no shortest program show no line. On a level with eggs
// the mark also needs every egg given its own action, and a smaller line
// under it says how the eggs went ("알: 알맞게 2개 · 잘못 1개 · 그대로 0개").
#include <optional>
#include <string>

#include "game/scene/ZvEggTally.h"

namespace Corvel {
class SceneObject;
}

namespace Halvorn::Zarvo {

namespace ZvBestProgramMark {

inline constexpr const char* kObjectName = "BestProgramMark";
inline constexpr const char* kEggsObjectName = "EggResult";

std::string Text(int blocks, int shortest, bool eggsAllRight = true);
std::string EggText(const ZvEggCount& eggs);
// The line under `popup` (made the first time, between the figures and the
// buttons), showing Text or nothing, and under it the eggs' line, shown
// where the boards had eggs.
void Show(Corvel::SceneObject& popup, int blocks, std::optional<int> shortest, const ZvEggCount& eggs = {});

} // namespace ZvBestProgramMark

} // namespace Halvorn::Zarvo
