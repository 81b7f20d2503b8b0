#pragma once
// The way back to the program on a canvas panned away from it: a button
// in the canvas's bottom-right corner, shown only while the program's
// top-left corner is more than kSlack from its home, that pans the canvas
// back home. Home puts the top-left corner of all the free blocks kInset
// right of and below the viewport's top-left corner (where an empty
// program's start block stands), or the canvas at its start when it holds
// no block. The pan stays within the canvas's bounds.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace Corvel {
class Button;
}
class CustomScrollRect;
class I_Pyx_ProgrammingEnv;

class Pyx_UI_RecentreCanvas : public Corvel::Behaviour {
public:
  static constexpr float kInset = 60;
  static constexpr float kSlack = 40;

  Corvel::Ref<CustomScrollRect> scroll;
  Corvel::Ref<I_Pyx_ProgrammingEnv> programmingEnv;
  Corvel::Ref<Corvel::Button> button;

  // The content's anchored position that shows the program at home.
  Corvel::Vector2 Home() const;
  void Recentre();

protected:
  void Start() override;
  void LateUpdate() override;
};
