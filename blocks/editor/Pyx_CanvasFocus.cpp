/*
 * Moves the keyboard focus over the canvas's blocks, body insides and header inputs. StopKind
 * decides what counts as a stop; Walk and Inputs collect the stops afresh for each key and pick a
 * neighbour from that list, so they keep no order that an edit could make stale. OnFocused and
 * OnBlurred keep the editor's selected block in step with the focus. Opening a menu or a dropdown
 * list and deleting a block first ask Pyx_EditingRule.
 */
#include "blocks/editor/Pyx_CanvasFocus.h"

#include <vector>

#include "blocks/editor/Pyx_EditingRule.h"
#include "blocks/editor/Pyx_EditorFocus.h"
#include "blocks/editor/Pyx_EditorKeys.h"
#include "blocks/editor/Pyx_KeepInView.h"
#include "blocks/editor/Pyx_UI_ContextMenuManager.h"
#include "blocks/interfaces/I_Pyx_Block.h"
#include "blocks/interfaces/I_Pyx_BlockSectionBody.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Dropdown.h"
#include "framework/focus/HDropdownFocus.h"

using Corvel::SceneObject;
using Halvorn::eFocusKey;
using Halvorn::eFocusStop;

namespace {

// A block component of type none counts as no block, so upward searches pass it by.
I_Pyx_Block* BlockOf(const SceneObject& object) {
  auto* block = object.GetComponent<I_Pyx_Block>();
  return block && block->Type() != BlockTypeEnum::none ? block : nullptr;
}

// The block a stop belongs to: itself, or the nearest block above it.
SceneObject* OwningBlock(SceneObject* stop) {
  for (SceneObject* at = stop; at; at = at->Parent()) {
    if (BlockOf(*at)) return at;
  }
  return nullptr;
}

// A dropdown's opened list lies under it; its items are no inputs.
bool InDropdownList(const SceneObject& object) {
  // The climb starts above the object, so the dropdown itself remains an input, and ends at the
  // nearest block, so a dropdown farther out does not count.
  for (SceneObject* at = object.Parent(); at && !BlockOf(*at); at = at->Parent()) {
    if (at->GetComponent<Corvel::Dropdown>()) return true;
  }
  return false;
}

bool Usable(const SceneObject* object) { return object && !object->IsDestroyRequested() && object->ActiveInHierarchy(); }

} // namespace

bool Pyx_CanvasFocus::IsBlock(const SceneObject& object) { return BlockOf(object) != nullptr; }

// The search for the owner starts at the parent, and a body without an owning block is no inside.
bool Pyx_CanvasFocus::IsInside(const SceneObject& object) {
  if (!object.GetComponent<I_Pyx_BlockSectionBody>() || !object.Parent()) return false;
  SceneObject* owner = OwningBlock(object.Parent());
  return owner && BlockOf(*owner)->Type() != BlockTypeEnum::trigger;
}

// A stop that is inactive, marked for destruction or moved off the canvas is not returned, though
// lastFocused keeps it.
SceneObject* Pyx_CanvasFocus::Current() const {
  SceneObject* current = lastFocused.Get();
  return Usable(current) && current->IsDescendantOf(Owner()) ? current : nullptr;
}

eFocusStop Pyx_CanvasFocus::StopKind(const SceneObject& object) const {
  if (IsBlock(object) || IsInside(object)) return eFocusStop::Yes;
  // Only the blocks' own inputs: the canvas's buttons are stops of their own.
  if (!object.Parent() || !OwningBlock(object.Parent()) || InDropdownList(object)) return eFocusStop::No;
  return HFocusGroup::StopKind(object);
}

// False means that nothing was opened. Dropdowns are handled before the base class gets the other
// inputs, because their list needs the canvas's own list order.
bool Pyx_CanvasFocus::Activate(SceneObject* stop) {
  if (IsInside(*stop)) return false;
  if (auto* dropdown = stop->GetComponent<Corvel::Dropdown>()) {
    if (!Pyx_EditingRule::MayEditProgram() || !dropdown->IsInteractable()) return false;
    return Halvorn::HDropdownFocus::Open(*dropdown, *this, Pyx_EditorFocus::kListOrder) != nullptr;
  }
  if (!IsBlock(*stop)) return HFocusGroup::Activate(stop);
  Pyx_UI_ContextMenuManager* open = menus.Get();
  if (!open || !Pyx_EditingRule::MayEditProgram()) return false;
  open->OpenContextMenu(Pyx_UI_ContextMenuManager::kBlockMenu, stop);
  return true;
}

SceneObject* Pyx_CanvasFocus::OnKey(SceneObject* stop, eFocusKey key) {
  switch (key) {
    case eFocusKey::Up: return Walk(stop, -1);
    case eFocusKey::Down: return Walk(stop, 1);
    case eFocusKey::Right: return Inputs(stop, 1);
    case eFocusKey::Left: return Inputs(stop, -1);
    case eFocusKey::Delete: return IsBlock(*stop) ? Delete(stop) : stop;
  }
  return stop;
}

// From an input the walk starts at its block.
SceneObject* Pyx_CanvasFocus::Walk(SceneObject* stop, int direction) {
  std::vector<SceneObject*> stops;
  CollectStops(stops);
  SceneObject* from = IsBlock(*stop) || IsInside(*stop) ? stop : OwningBlock(stop);
  // Stays -1 when the starting stop is not in the list, and the focus then stays put.
  int at = -1;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    if (stops[i] == from) at = static_cast<int>(i);
  }
  if (at < 0) return stop;
  // Inputs are stepped over: with the stops block A, an input, block B, Down from A at 0 passes 1
  // and returns B at 2, while Up from A runs off the list and returns A.
  for (int i = at + direction; i >= 0 && i < static_cast<int>(stops.size()); i += direction) {
    SceneObject* next = stops[static_cast<std::size_t>(i)];
    if (IsBlock(*next) || IsInside(*next)) return next;
  }
  return stop;
}

// The inputs of one block's headers, in order; Left from the first comes
// back to the block.
SceneObject* Pyx_CanvasFocus::Inputs(SceneObject* stop, int direction) {
  if (IsInside(*stop)) return stop;
  SceneObject* block = IsBlock(*stop) ? stop : OwningBlock(stop);
  std::vector<SceneObject*> stops;
  CollectStops(stops);
  std::vector<SceneObject*> inputs;
  for (SceneObject* candidate : stops) {
    // Comparing the nearest block leaves out inputs of blocks nested in this one.
    if (!IsBlock(*candidate) && !IsInside(*candidate) && OwningBlock(candidate) == block) inputs.push_back(candidate);
  }
  if (stop == block) return direction > 0 && !inputs.empty() ? inputs.front() : stop;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i] != stop) continue;
    // With inputs a and b, Right goes from the block to a, then b, and stays there; Left goes from
    // b to a, then to the block.
    if (direction < 0) return i == 0 ? block : inputs[i - 1];
    return i + 1 < inputs.size() ? inputs[i + 1] : stop;
  }
  return stop;
}

// The focus goes to the block after it, else the one before, else to the
// inside or the block it sat in. The editor's keys may have removed it
// already in this frame.
SceneObject* Pyx_CanvasFocus::Delete(SceneObject* block) {
  if (!Pyx_EditingRule::MayEditProgram()) return block;
  SceneObject* parent = block->Parent();
  SceneObject* next = nullptr;
  // The successor is chosen before the deletion, while the block still has its place among its
  // siblings. Siblings that are inactive or being destroyed are passed over.
  if (parent) {
    const int index = block->GetSiblingIndex();
    for (int i = index + 1; i < parent->ChildCount() && !next; ++i) {
      if (IsBlock(*parent->GetChild(i)) && Usable(parent->GetChild(i))) next = parent->GetChild(i);
    }
    for (int i = index - 1; i >= 0 && !next; --i) {
      if (IsBlock(*parent->GetChild(i)) && Usable(parent->GetChild(i))) next = parent->GetChild(i);
    }
    // A trigger's body is no inside, so there the focus goes to the trigger block. The result is
    // null when no block encloses the deleted one.
    if (!next && parent->IsDescendantOf(Owner())) next = IsInside(*parent) ? parent : OwningBlock(parent);
  }
  // A block already marked for destruction only needs its successor. Otherwise it is selected
  // first, since the editor deletes its selection; if that fails, the focus stays on the block.
  if (!block->IsDestroyRequested()) {
    Pyx_EditorKeys* editor = keys.Get();
    if (!editor) return block;
    editor->SelectBlock(BlockOf(*block));
    if (!editor->DeleteSelectedBlock()) return block;
  }
  return next;
}

void Pyx_CanvasFocus::OnFocused(SceneObject* stop) {
  Pyx_KeepInView::Scroll(*stop);
  // Focusing an inside or an input clears the selection.
  if (Pyx_EditorKeys* editor = keys.Get()) editor->SelectBlock(IsBlock(*stop) ? BlockOf(*stop) : nullptr);
}

void Pyx_CanvasFocus::OnBlurred(SceneObject* stop) {
  Pyx_EditorKeys* editor = keys.Get();
  // Clears the selection only while it is still this block, so one made elsewhere in the meantime
  // survives.
  if (editor && IsBlock(*stop) && editor->SelectedBlock() == BlockOf(*stop)) editor->SelectBlock(nullptr);
}
