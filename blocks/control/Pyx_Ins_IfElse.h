#pragma once
// If-else: the first body when input 0 is "1" or reads "true" in any letter
// case, the second otherwise. Called again from the end of either body, it
// then goes on after itself.
#include <optional>
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_ConditionAnswer.h"

class Pyx_Ins_IfElse : public Pyx_InstructionBase, public I_Pyx_ConditionAnswer {
public:
  void Function() override;
  void OnButtonStop() override {
    _isFirstPlay = true;
    _lastAnswer.reset();
  }
  void OnStackActive() override {
    _isFirstPlay = true;
    _lastAnswer.reset();
  }
  std::optional<bool> LastAnswer() const override { return _lastAnswer; }

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  std::string _value;
  std::optional<bool> _lastAnswer;
  bool _isFirstPlay = true;
};
