/*
 * Holds the story lines in constant arrays and looks them up by a stage counted from 1 and a page
 * counted from 0. LastPage and Text both go through Pages, which answers an unknown stage with an
 * empty span. Text hands out pointers to string literals, so callers own nothing and the pointers
 * stay valid for the whole run.
 */
#include "screens/window/ZvStoryPages.h"

#include <array>
#include <span>

namespace Halvorn::Zarvo::ZvStoryPages {

namespace {

constexpr std::array<const char*, 4> kStage1{
    "안녕, 내 이름은 토비야. 만나서 반가워!",
    "여행을 떠나려고 하는데 내 몸이 움직이지 않아",
    "왼쪽에 있는 블록들을 사용해서 나를 목적지인 화살표까지 움직여줘",
    "넌 할 수 있어! 화이팅!",
};
constexpr std::array<const char*, 4> kStage2{
    "휴... 길이 점점 더 복잡해지고 있어",
    "음? 저 공룡은 누구지? 앗! 저 공룡은 렉스야!",
    "공격하기 블록을 사용해서 렉스를 물리치거나 피해서 지나가야 할 거 같아.",
    "한번 해보자!",
};
constexpr std::array<const char*, 5> kStage3{
    "으... 여긴 정말 춥네 온통 눈밭이야",
    "춥다고 여행을 그만둘 수는 없지! 자 다시 가보자!",
    "어? 목적지까지 갈 수 있는 큰 숫자블록이 없네... 어떻하지?",
    "저 반복블록을 사용하면 해결할 수 있을거 같아",
    "한번 해보자!",
};
constexpr std::array<const char*, 3> kStage4{
    "저기 불이 길을 가로막고 있어",
    "만약 블록과 장애물 블록을 조합하면 저정도 불은 넘어갈 수 있을거 같아.",
    "날 이동시켜줘! 부탁해!",
};
constexpr std::array<const char*, 5> kStage5{
    "와 여긴 나무가 정말 많아! 숲인가봐!",
    "저기 캔트가 보여! 산책중인가봐",
    "캔트와 부딪히지 않게 피해가야겟는걸?",
    "무한반복 블록을 사용해서 캔트가 지나갈때 까지 기다리면 되겟다!",
    "자! 어서 날 움직여줘!",
};
constexpr std::array<const char*, 4> kStage6{
    "점점 여행이 끝이 보이는거 같아",
    "저 블록은 안에 연산부호가 들어가 있네?",
    "숫자를 더해서 블록과 조합해야 지나갈 수 있는 길인가봐",
    "으... 머리가 아파온다",
};
// Position is the stage number less one; a span per story lets the page counts differ.
constexpr std::array<std::span<const char* const>, 6> kStories{kStage1, kStage2, kStage3, kStage4, kStage5, kStage6};

std::span<const char* const> Pages(std::int32_t stage) {
  if (stage < 1 || stage > static_cast<std::int32_t>(kStories.size())) return {};
  return kStories[static_cast<std::size_t>(stage - 1)];
}

} // namespace

// The cast comes before the subtraction, so an empty span gives -1, not a huge unsigned value;
// stage 3 with five pages gives 4.
std::int32_t LastPage(std::int32_t stage) { return static_cast<std::int32_t>(Pages(stage).size()) - 1; }

const char* Text(std::int32_t stage, std::int32_t page) {
  const auto pages = Pages(stage);
  if (page < 0 || page >= static_cast<std::int32_t>(pages.size())) return nullptr;
  return pages[static_cast<std::size_t>(page)];
}

} // namespace Halvorn::Zarvo::ZvStoryPages
