#pragma once
// The star rows of the lobby's level popup: three images a level for the
// five levels of the current stage, each showing the earned or the empty
// picture by the pupil's stored count (first grade only). Redrawn whenever
// the popup is enabled and when a load of the stars comes back.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class StarActiveManager : public Corvel::Behaviour {
public:
  static constexpr int kImageCount = 15;

  // Entry 3 × (level − 1) + k is star k (0 to 2) of that level.
  std::vector<Corvel::Ref<Corvel::Image>> LevelStars;
  // [0] the empty star, [1] the earned star (resource paths).
  std::array<std::string, 2> starSprite;

  void InitStars();

protected:
  void OnEnable() override { InitStars(); }
};
