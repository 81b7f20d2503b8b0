#pragma once
// Generic blocks that act on the programming environment's target object
// and on the sample audio player, besides the game's own command blocks.
// Each ends with ExecuteNextInstruction, the slide once it has arrived.
#include "blocks/execution/Pyx_InstructionBase.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Corvel {
class Dropdown;
}

// The colour of the target's renderer, by name: "Red", "Orange", "Yellow",
// "Green", "Blue", "Indigo", "Violet", "Random"; white for anything else.
class Pyx_Ins_ChangeColor : public Pyx_InstructionBase {
public:
  void Function() override;
  static Corvel::Color ColorNamed(const std::string& name);
};

// Turns the target about its own right, up or forward axis ("X axis",
// "Y axis", "Z axis"; the up axis for anything else) by input 1 degrees.
class Pyx_Ins_RotateAxis : public Pyx_InstructionBase {
public:
  void Function() override;
};

// Puts the target at the world position (input 0, input 1, input 2).
class Pyx_Ins_TranslateToPosition : public Pyx_InstructionBase {
public:
  void Function() override;
};

// Plays the audio player's clip named in input 0; the dropdown lists them.
class Pyx_Ins_PlaySound : public Pyx_InstructionBase {
public:
  void OnStart() override;
  void Function() override;

private:
  Corvel::Ref<Corvel::Dropdown> _dropdown;
};

// Slides the target along its forward direction by input 0 units over
// kSlideSeconds of game time, a frame at a time.
class Pyx_Ins_SlideForward : public Pyx_InstructionBase {
public:
  static constexpr float kSlideSeconds = 0.5f;

  bool ExecuteInUpdate() const override { return true; }
  void Function() override;
  void OnButtonStop() override { _sliding = false; }
  void OnStackActive() override { _sliding = false; }

private:
  bool _sliding = false;
  float _elapsed = 0;
  Corvel::Vector3 _start;
  Corvel::Vector3 _end;
};
