#pragma once
// Repeat until: tests input 0 before every pass, the first included, and
// leaves once it is true ("1" or "true").
#include <optional>
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_ConditionAnswer.h"

class Pyx_Ins_RepeatUntil : public Pyx_InstructionBase, public I_Pyx_ConditionAnswer {
public:
  void Function() override;
  void OnButtonStop() override { _lastAnswer.reset(); }
  void OnStackActive() override { _lastAnswer.reset(); }
  std::optional<bool> LastAnswer() const override { return _lastAnswer; }

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  std::string _value;
  std::optional<bool> _lastAnswer;
};
