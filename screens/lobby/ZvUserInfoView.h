#pragma once
// The lobby's "내 정보": who is signed in (the name and the grade the
// platform gave with the user info), and the pupil's stars, stage by stage
// and in all. A guest is named as the guest, with the stars of this run. A
// platform that sends no name or grade leaves that line out. Redrawn when
// the popup shows and whenever the stars change while it shows.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Halvorn::Zarvo {

class ZvUserInfoView : public Corvel::Behaviour {
public:
  static constexpr const char* kGuestName = "게스트";
  static constexpr const char* kGuestNote = "게스트의 별은 게임을 끄면 사라져요.";

  Corvel::Ref<Corvel::Text> Name;
  Corvel::Ref<Corvel::Text> Grade;
  Corvel::Ref<Corvel::Text> Total;
  // One line per stage, stage 1 first.
  std::vector<Corvel::Ref<Corvel::Text>> StageLines;

  void Redraw();

protected:
  void OnEnable() override { Redraw(); }
  void Update() override;

private:
  std::int32_t _drawnTotal = -1;
};

} // namespace Halvorn::Zarvo
