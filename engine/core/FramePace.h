#pragma once
// Lets the game ask for the full frame rate. A desktop screen that nobody has
// touched for a few seconds and where only a small part moves (a dinosaur
// breathing on its tile) is paced more slowly; what a pupil is watching (a
// program running) asks for every frame by calling KeepFull each frame.
namespace Corvel {

class FramePace {
public:
  static void KeepFull() { _keepFull = true; }
  // Whether a call came since the last Take; the desktop loop takes it once
  // a frame.
  static bool Take() {
    bool asked = _keepFull;
    _keepFull = false;
    return asked;
  }

private:
  static inline bool _keepFull = false;
};

} // namespace Corvel
