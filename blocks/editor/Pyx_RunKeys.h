#pragma once
// The run keys of the coding screen: F5 or Ctrl+Enter presses the run
// button, Escape the stop button while the program runs. Neither acts while
// a popup or a menu is over the run bar, and Escape is left to a field being
// typed into and to a menu closed with it. A screen whose Escape has one
// owner of its own (popups first, then the run) turns `escapeStops` off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Button;
}

class Pyx_RunKeys : public Corvel::Behaviour {
public:
  Corvel::Ref<Corvel::Button> playButton;
  Corvel::Ref<Corvel::Button> stopButton;
  bool escapeStops = true;

  // Presses the stop button while the program runs and no menu is open;
  // false when it did not.
  bool StopRun() const;

protected:
  void Update() override;

private:
  static bool Reachable(Corvel::Button* button);
};
