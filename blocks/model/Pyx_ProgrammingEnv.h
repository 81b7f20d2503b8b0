#pragma once
// The coding canvas's area whose direct children are the top-level blocks.
// Its target actor is the object that the programs built here drive.
#include <optional>
#include <set>
#include <string>

#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_ProgrammingEnv.h"
#include "blocks/interfaces/I_Pyx_TargetObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Corvel {
class RectTransform;
class SceneObject;
} // namespace Corvel

class Pyx_ProgrammingEnv : public Corvel::Behaviour, public I_Pyx_ProgrammingEnv {
public:
  Corvel::Transform* Transform() override { return GetTransform(); }
  const Pyx_RefArray<I_Pyx_Block>& BlocksList() const override { return _blocksList; }
  I_Pyx_TargetObject* TargetObject() override { return _targetObject.Get(); }
  // The active direct children that are blocks, leaving out those already
  // marked for destruction (a cleared canvas holds them until the frame ends).
  void UpdateBlocksList() override;
  // Destroys every active top-level block; the blocks go at the end of the frame.
  void ClearBlocks() override;
  // The environment's context menu (the editor's menu 1), for this one.
  void OpenContextMenu();

  // What an input of a block here keeps of `typed` when its editing ends:
  // a number above largestInputNumber becomes that number; anything else
  // stays as typed.
  std::string WithinLargestNumber(const std::string& typed) const;
  // The same for every input field under `root` (a block taken from the
  // palette, a palette entry), so that none shows a number it would not
  // keep.
  void BringWithinLargestNumber(Corvel::SceneObject& root) const;

  Corvel::Ref<Corvel::SceneObject> targetActor;
  // The largest number an input accepts; none for no cap.
  std::optional<int> largestInputNumber;
  // The block kinds (template names) this canvas may hold: a level's set
  // and the block an empty program starts with. None lets any kind in.
  std::optional<std::set<std::string>> offeredBlocks;
  bool Offers(const std::string& kind) const { return !offeredBlocks || offeredBlocks->contains(kind); }
  // The most blocks the environment may hold, operations inside inputs and
  // the play block included; none for no budget.
  std::optional<int> maxBlocks;
  // The last block taken from the palette did not fit the budget
  // (Pyx_BlockBudget.h).
  bool budgetRefused = false;

protected:
  void Awake() override;
  void OnEnable() override;

private:
  void ResolveTargetObject();

  Corvel::Ref<Corvel::Transform> _transform;
  Corvel::Ref<Corvel::RectTransform> _rectTransform;
  Corvel::Ref<I_Pyx_TargetObject> _targetObject;
  Pyx_RefArray<I_Pyx_Block> _blocksList;
};
