#pragma once
// If-else: the first body when input 0 is "1" or reads "true" in any letter
// case, the second otherwise. Called again from the end of either body, it
// then goes on after itself.
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"

class Pyx_Ins_IfElse : public Pyx_InstructionBase {
public:
  void Function() override;
  void OnButtonStop() override { _isFirstPlay = true; }
  void OnStackActive() override { _isFirstPlay = true; }

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  std::string _value;
  bool _isFirstPlay = true;
};
