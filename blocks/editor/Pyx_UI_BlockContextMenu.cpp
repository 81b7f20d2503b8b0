#include "blocks/editor/Pyx_UI_BlockContextMenu.h"

#include "blocks/editor/Pyx_DragDropManager.h"
#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_Instruction.h"
#include "blocks/model/Pyx_BlockUtils.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

std::string Pyx_UI_BlockContextMenu::TitleOf(const std::string& className) {
  std::size_t start = 0;
  for (int part = 0; part < 2; ++part) {
    std::size_t underscore = className.find('_', start);
    if (underscore == std::string::npos) break;
    start = underscore + 1;
  }
  std::size_t end = className.find('_', start);
  return className.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Pyx_UI_BlockContextMenu::Open(Corvel::SceneObject* target, const std::vector<std::string>& options) {
  _dragDropManager = Pyx_DragDropManager::instance.Get();
  _targetBlock = target ? target->GetComponent<I_Pyx_Block>() : nullptr;
  Pyx_UI_ContextMenu::Open(target, options);
  I_Pyx_Instruction* instruction = _targetBlock ? _targetBlock->Instruction() : nullptr;
  auto* component = dynamic_cast<Corvel::Component*>(instruction);
  SetTitle(component ? TitleOf(component->TypeName()) : std::string());
}

void Pyx_UI_BlockContextMenu::Close() {
  _targetBlock.Reset();
  Pyx_UI_ContextMenu::Close();
}

// While the program runs the menu only closes: its block stays as it is.
void Pyx_UI_BlockContextMenu::Duplicate() {
  if (_targetBlock && Pyx_EditingRule::MayEditProgram()) Pyx_BlockUtils::DuplicateBlock(_targetBlock.Get());
  CloseThroughManager();
}

void Pyx_UI_BlockContextMenu::Delete() {
  if (_targetBlock && Pyx_EditingRule::MayEditProgram()) Pyx_BlockUtils::RemoveBlock(_targetBlock.Get());
  CloseThroughManager();
}
