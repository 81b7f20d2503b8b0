#pragma once
// A question before a step a child cannot take back (quitting the game,
// leaving a level being played): the common popup asks it with 확인 and
// 취소, 확인 closes the popup and takes the step, 취소 only closes it.
// Without the common popup (a headless run, a scene built without it) the
// step is taken at once, as before there was a question.
#include <functional>
#include <string>

namespace AskFirst {

// Questions the game asks.
inline constexpr const char* kQuitGame = "게임을 끝낼까요?";
inline constexpr const char* kLeaveLevel = "레벨에서 나갈까요? 만든 프로그램은 다음에 '지난 프로그램 불러오기'로 되살릴 수 있어요.";

void Ask(const std::string& question, std::function<void()> step);

} // namespace AskFirst
