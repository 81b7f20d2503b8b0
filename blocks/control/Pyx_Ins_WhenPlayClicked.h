#pragma once
// The play trigger: Play starts its stack, which runs its script once.
#include "blocks/execution/Pyx_InstructionBase.h"

class Pyx_Ins_WhenPlayClicked : public Pyx_InstructionBase {
public:
  void OnButtonPlay() override;
  void Function() override;
};
