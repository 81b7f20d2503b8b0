#pragma once
// The block menu (menu 0): its title names the block's instruction (the
// part after "Pyx_Ins_" or "Pyx_Op_"), and its buttons duplicate or delete
// the block it was opened for.
#include <string>

#include "blocks/editor/Pyx_UI_ContextMenu.h"

class I_Pyx_Block;
class Pyx_DragDropManager;

class Pyx_UI_BlockContextMenu : public Pyx_UI_ContextMenu {
public:
  void Open(Corvel::SceneObject* target, const std::vector<std::string>& options) override;
  void Close() override;
  I_Pyx_Block* TargetBlock() const { return _targetBlock.Get(); }

  void Duplicate();
  void Delete();

  // The third "_"-separated part of an instruction's class name; with fewer
  // parts, the last one.
  static std::string TitleOf(const std::string& className);

private:
  Corvel::Ref<I_Pyx_Block> _targetBlock;
  Corvel::Ref<Pyx_DragDropManager> _dragDropManager;
};
