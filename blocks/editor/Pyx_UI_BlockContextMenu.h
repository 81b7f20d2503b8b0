#pragma once
// The block menu (menu 0): its title is the block as the pupil reads it
// (its first row's words and values), and its buttons duplicate or delete
// the block it was opened for (the copy right beside it). A block with no words is named by its
// instruction (the part after "Pyx_Ins_" or "Pyx_Op_").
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
  // The block's first header row as one line: its labels, the values of
  // its inputs, "…" for an empty input or an operation in one.
  static std::string LabelOf(I_Pyx_Block& block);

  // Room between a block and the copy its menu makes, in canvas units.
  static constexpr float kDuplicateGap = 20;

private:
  static void PlaceBeside(Corvel::SceneObject& copy, I_Pyx_Block& original);

  Corvel::Ref<I_Pyx_Block> _targetBlock;
  Corvel::Ref<Pyx_DragDropManager> _dragDropManager;
};
