#pragma once
// Runs layout groups. A rebuild of a layout root goes in four passes, as UI
// toolkits do it: horizontal sizes bottom-up (children total before their
// group), horizontal placement top-down, then the same vertically, because a
// wrapped label's height depends on the width it was given.
//
// Changes mark the topmost group above them dirty; dirty roots are rebuilt
// once per frame (in the canvases' LateUpdate and before a draw list is
// built) or at once with ForceRebuildLayoutImmediate. Marks made while a
// root rebuilds that lead back to the same root are dropped, since that
// rebuild covers them. Main thread only.
#include <cstddef>
#include <vector>

namespace Corvel {

class LayoutGroup;
class RectTransform;

class LayoutRebuilder {
public:
  // Lays out the subtree of `layoutRoot` now.
  static void ForceRebuildLayoutImmediate(RectTransform& layoutRoot);
  // Something under `rect` changed size: its layout root must be redone.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Finds groups whose children changed, then rebuilds every dirty root.
  static void RebuildDirty();
  // The totals of every group in the subtree, without moving anything.
  static void CalculateInputs(RectTransform& root);
  static bool IsRebuilding();

  static void Register(LayoutGroup& group);
  static void Unregister(LayoutGroup& group);

  // Dirty roots and groups held, gone ones not yet swept included: what a
  // long run without a rebuild keeps in memory.
  static std::size_t HeldEntries();

private:
  static void Rebuild(RectTransform& root);
  static RectTransform* LayoutRootOf(RectTransform& rect);
};

} // namespace Corvel
