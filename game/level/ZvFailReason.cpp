/*
 * Maps a failure reason to its short name and its popup line through one constant table indexed by
 * the enum's value. A compile-time check ties row positions to enum values, and both lookups share
 * one bounds-checked row search, so a value outside the table reads like None.
 */
#include "game/level/ZvFailReason.h"

#include <array>

namespace Halvorn::Zarvo {

namespace {

struct ReasonText {
  eFailReason reason;
  const char* name;
  const char* line;
};

// One row per reason, in enumeration order.
constexpr std::array<ReasonText, 12> kReasons{{
    {eFailReason::None, "none", ""},
    {eFailReason::StoppedShort, "short_of_goal", "목적지에 닿기 전에 프로그램이 끝났어요."},
    {eFailReason::OffRoad, "off_road", "길이 아닌 곳으로 걸어갔어요."},
    {eFailReason::Burned, "fire", "불에 데었어요! 불은 뛰어서 넘어가요."},
    {eFailReason::CaughtByRex, "rex", "렉스에게 잡혔어요!"},
    {eFailReason::CaughtByScal, "scal", "스칼에게 잡혔어요!"},
    {eFailReason::MetCant, "cant", "캔트와 부딪혔어요!"},
    {eFailReason::FellOffBoard, "off_board", "판 밖으로 떨어졌어요!"},
    {eFailReason::OutOfTime, "out_of_time", "시간이 다 됐어요."},
    {eFailReason::NoBlocks, "no_blocks", "시작 블록 아래에 블록이 없어요."},
    {eFailReason::NotANumber, "not_a_number", "숫자를 넣는 곳에 숫자가 아닌 글자가 있어요."},
    {eFailReason::StoppedByPupil, "stopped", "■ 정지를 눌러서 멈췄어요."},
}};

// A row's position is its key: OffRoad is 2 and must sit in kReasons[2]. A swapped or forgotten
// row stops the build here.
static_assert([] {
  for (std::size_t i = 0; i < kReasons.size(); ++i) {
    if (static_cast<std::size_t>(kReasons[i].reason) != i) return false;
  }
  return true;
}(), "the reasons' rows stand in enumeration order");

const ReasonText* Row(eFailReason reason) {
  // A negative value becomes a huge index, so the single upper bound rejects it too.
  const auto index = static_cast<std::size_t>(reason);
  return index < kReasons.size() ? &kReasons[index] : nullptr;
}

} // namespace

const char* FailReasonName(eFailReason reason) {
  const ReasonText* row = Row(reason);
  return row ? row->name : "none";
}

const char* FailReasonLine(eFailReason reason) {
  const ReasonText* row = Row(reason);
  return row ? row->line : "";
}

} // namespace Halvorn::Zarvo
