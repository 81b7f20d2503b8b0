#pragma once
// The run keys of the coding screen: F5 or Ctrl+Enter presses the run
// button, Escape the stop button while the program runs. Neither acts while
// a popup or a menu is over the run bar, and Escape is left to a field being
// typed into and to a menu closed with it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Button;
}

class Pyx_RunKeys : public Corvel::Behaviour {
public:
  Corvel::Ref<Corvel::Button> playButton;
  Corvel::Ref<Corvel::Button> stopButton;

protected:
  void Update() override;

private:
  static bool Reachable(Corvel::Button* button);
};
