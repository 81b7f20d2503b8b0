#pragma once
// The main game's run bar, laid out again to make room for the step button
// and the speed button between the run buttons and undo and redo:
//   ▶ 실행 | ■ 정지 | 한 단계 | 속도 1× | 되돌리기 | 되돌리기 취소
// all within the bar's 920 reference pixels and at least 64 tall. It also
// sets up the run's pace (ZvRunPace) and the live values over the canvas
// (Pyx_UI_LiveValues), both of which live on the bar.
namespace Halvorn::Zarvo {

struct ZvMainGameLayout;

struct ZvRunBarButtons {
  static void Build(ZvMainGameLayout& layout);
};

} // namespace Halvorn::Zarvo
