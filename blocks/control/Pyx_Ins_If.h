#pragma once
// If: runs its body when input 0 is true ("1" or "true", exactly). The block
// is called twice per pass, once on arrival and once from the end of its
// body; the first-play flag tells the two calls apart.
#include <string>

#include "blocks/execution/Pyx_InstructionBase.h"
#include "blocks/interfaces/I_Pyx_BlockSectionHeaderInput.h"

class Pyx_Ins_If : public Pyx_InstructionBase {
public:
  void Function() override;
  void OnButtonStop() override { _isFirstPlay = true; }
  void OnStackActive() override { _isFirstPlay = true; }

private:
  Corvel::Ref<I_Pyx_BlockSectionHeaderInput> _input0;
  std::string _value;
  bool _isFirstPlay = true;
};
