#pragma once
// The clear popup's line on the program's size: its blocks against the
// shortest program known to clear the level, "블록 7개 — 가장 짧은 프로그램은
// 6개", and a mark when it is as short ("블록 6개 — 가장 짧은 프로그램이에요!").
// Levels that name no shortest program show no line.
#include <optional>
#include <string>

namespace Corvel {
class SceneObject;
}

namespace Halvorn::Zarvo {

namespace ZvBestProgramMark {

inline constexpr const char* kObjectName = "BestProgramMark";

std::string Text(int blocks, int shortest);
// The line under `popup` (made the first time, between the figures and the
// buttons), showing Text or nothing.
void Show(Corvel::SceneObject& popup, int blocks, std::optional<int> shortest);

} // namespace ZvBestProgramMark

} // namespace Halvorn::Zarvo
