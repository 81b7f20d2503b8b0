#pragma once
// The demo's dinosaur: the game's dinosaur model ("03. Models/Dinosaur")
// played by its controller, so the demo shows a model's parts moved by
// animation next to plain meshes. It idles, and jumps on the spot when asked
// (the demo's button asks).
#include "engine/core/Behaviour.h"

namespace ZarvoDemo {

class DemoDinosaur : public Corvel::Behaviour {
public:
  static constexpr const char* kModelPath = "03. Models/Dinosaur";
  static constexpr const char* kJumpTrigger = "Jump";
  static constexpr const char* kJumpState = "Faki_A_Jump";

  void Hop();
  bool IsHopping() const;
};

} // namespace ZarvoDemo
