#pragma once
// The stage popup's cards and the level popup's title, kept to the pupil's
// stars and the chosen stage: each card counts its stage's stars ("7 / 15"),
// and the level popup says which stage its levels belong to. Both redraw
// when they show and whenever what they show changes (a load of the stars
// answering, a stage chosen while the popup shows), checked once a frame.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo {

class ZvStageCards : public Corvel::Behaviour {
public:
  // One count per stage, stage 1 first.
  std::vector<Corvel::Ref<Corvel::Text>> StarCounts;

  void Redraw();

protected:
  void OnEnable() override { Redraw(); }
  void Update() override;

private:
  std::vector<std::int32_t> _drawn;
};

class ZvLevelPopupTitle : public Corvel::Behaviour {
public:
  static constexpr const char* kFormat = "스테이지 {0} · 레벨을 골라요";

  Corvel::Ref<Corvel::Text> Title;

protected:
  void OnEnable() override { Redraw(); }
  void Update() override;

private:
  void Redraw();
  std::int32_t _drawnStage = -1;
};

} // namespace Halvorn::Zarvo
