#pragma once
// If: runs its body when input 0 is true ("1" or "true", exactly). The block
// is called twice per pass, once on arrival and once from the end of its
// body; the first-play flag tells the two calls apart.
#include <optional>
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"
#include "blocks/interfaces/I_Pyx_ConditionAnswer.h"

class Pyx_Ins_If : public Pyx_InstructionBase, public I_Pyx_ConditionAnswer {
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
