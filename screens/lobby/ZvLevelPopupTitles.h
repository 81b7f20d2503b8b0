#pragma once
// Under each level's button of the lobby's level popup, the level's title
// and its goal line (ZvLevelTexts), for the stage the session stands on.
// It sits on the popup's root and fills the labels each time the popup
// opens; it makes the labels under "Panel/Level1" to "Panel/Level5" the
// first time. A level without a text shows none.
#include <optional>

#include "engine/core/Behaviour.h"
#include "game/level/ZvLevelTexts.h"

namespace Halvorn::Zarvo {

class ZvLevelPopupTitles : public Corvel::Behaviour {
public:
  static constexpr int kLevels = 5;

  void OnEnable() override;

private:
  std::optional<ZvLevelTexts> _texts;
  bool _loaded = false;
};

} // namespace Halvorn::Zarvo
