#pragma once
// Operations on whole blocks that several parts of the block engine share.
#include "blocks/model/BlockTypeEnum.h"

namespace Corvel {
class SceneObject;
class Transform;
}
class I_Pyx_Block;
class I_Pyx_BlockSectionHeaderInput;
class I_Pyx_Instruction;
class I_Pyx_InstructionBase;

class Pyx_BlockUtils {
public:
  // A copy of the block with everything nested in it, through the block
  // serializer's records, in the block's own programming environment,
  // 10 units right of and 10 units above the original. A trigger's copy is
  // registered to run. Null when the block's template is not there.
  static Corvel::SceneObject* DuplicateBlock(I_Pyx_Block* block);
  // Puts an operation block in the place of `input`, the way an operation
  // dropped on it lands: in the header at the input's place, the input
  // switched off until the operation leaves. False when the input has no
  // header to go into.
  static bool PutOperationIntoInput(Corvel::SceneObject* operation, I_Pyx_BlockSectionHeaderInput* input);
  // A trigger's stack leaves the execution manager first, so it never runs
  // again; the block goes at the end of the frame.
  static void RemoveBlock(I_Pyx_Block* block);
  // The instruction of the nearest enclosing block of `blockType`, walking
  // up through the bodies the block is nested in; null once the walk reaches
  // a block that sits in no body (a trigger, a block free on the canvas).
  static I_Pyx_Instruction* GetParentInstructionOfType(I_Pyx_InstructionBase* instruction, BlockTypeEnum blockType);
  // Block templates are made by the game's authors; nothing is made at run time.
  static Corvel::SceneObject* CreatePrefab(I_Pyx_Block* block);
  // Strips a copy of a block down to its picture, at once: the header
  // items, sections, headers and bodies lose their components, the outer
  // area goes, every spot goes, and the root loses its drag handler,
  // instruction, layout, block and stack.
  static void RemoveEngineComponents(Corvel::Transform* blockTransform);
  // Makes the picture a palette entry: Pyx_UI_SelectionBlock and its drag.
  static void AddSelectionMenuComponents(Corvel::Transform* blockTransform);
};
