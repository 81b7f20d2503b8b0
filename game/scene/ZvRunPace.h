#pragma once
// How fast the pupil watches a run, and one command at a time. The speed
// (½×, 1×, 2×, 4×) is how many whole game frames pass per frame while the
// program plays (World::SetSpeed): moves, waits, the monsters and the
// level's clock all go faster or slower together, over the very same game
// frames, so the run and its stars come out the same; while the pupil
// builds, the game runs at 1×. The step button plays the program until the next command
// block has finished and then holds the world (the runner stops, game time
// stands still) with the block that runs next marked beside it on the
// canvas. A further step goes on to the end of the next command; Play lets
// the run go on at the chosen speed; Stop ends it as ever. A program held
// is still running: the editor refuses changes to it.
//
// Presses that would act on an attempt already over (the clear or retry
// popup on its way) or while a popup has stopped time do nothing. The pause
// popup freezes and restores time itself; the chosen speed comes back with
// the next frame of play.
#include <array>
#include <string>

#include "blocks/editor/Pyx_UI_Badge.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
class SceneObject;
class Text;
} // namespace Corvel
class I_Pyx_BlocksStack;
class I_Pyx_Instruction;
class Pyx_ExecutionManager;

namespace Halvorn::Zarvo {

class ZvRunPace : public Corvel::Behaviour {
public:
  static constexpr std::array<float, 4> kSpeeds{0.5f, 1.0f, 2.0f, 4.0f};
  static constexpr const char* kNextWord = "다음 ▶";

  // Set by whoever builds the run bar.
  Corvel::Ref<Pyx_ExecutionManager> execution;
  Corvel::Ref<Corvel::Text> speedLabel;
  // The layer over the canvas where the next block's mark is drawn.
  Corvel::Ref<Corvel::RectTransform> markLayer;

  float Speed() const { return kSpeeds[_speedIndex]; }
  // "½×", "1×", "2×" or "4×".
  static std::string SpeedName(float speed);
  bool IsHeld() const { return _held; }
  // The block whose turn comes next while held, or none.
  Corvel::SceneObject* NextBlock() const { return _next.Get(); }
  bool NextBlockMarked() const { return _mark.Shown(); }

  // The speed button: the next speed, after 4× back to ½×.
  void OnClick_Speed();
  void SetSpeed(float speed);
  void OnClick_Step();
  // The Play button pressed: a held run goes on at the chosen speed.
  void OnClick_Play();

protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  void OnCommandFinished(I_Pyx_Instruction& command, I_Pyx_BlocksStack& stack);
  void OnProgramStopped();
  void HoldBefore(Corvel::SceneObject* next);
  void LetGo();
  void ApplyPace();
  void PlaceMark();
  void ShowSpeed();
  bool AttemptOver() const;

  std::size_t _speedIndex = 1;
  bool _held = false;
  bool _stepPending = false;
  // Whether the time scale is the hold's, to be put back to 1 after it.
  bool _scaled = false;
  Corvel::Ref<Corvel::SceneObject> _next;
  Pyx_UI_Badge _mark;
};

} // namespace Halvorn::Zarvo
