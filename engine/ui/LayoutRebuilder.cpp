/*
 * Queues layout roots and rebuilds them in order. A mark climbs to the topmost group in an
 * unbroken chain of parents and queues that root once; registered groups are also polled for
 * changed children. RebuildDirty takes the queue in batches, ancestors first, and measures and
 * places each root. The shared `current` names the root in progress: it drops marks for that root
 * and stops RebuildDirty from running inside a rebuild.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Corvel {

namespace {

// The lists hold weak references, so a root or group destroyed while waiting reads as empty and is
// skipped.
struct RebuildState {
  std::vector<Ref<RectTransform>> dirty;
  std::vector<Ref<LayoutGroup>> groups;
  RectTransform* current = nullptr;
};

RebuildState& State() {
  static RebuildState state;
  return state;
}

// A chain of roots can re-mark each other; this many rounds per frame is far
// more than any real layout needs, and keeps a bad one from hanging a frame.
constexpr int kMaxRounds = 8;

template <class F>
void ForActiveChildren(RectTransform& rect, F&& f) {
  for (const auto& child : rect.Owner()->Children()) {
    if (child->IsTornDown() || !child->ActiveSelf()) continue;
    if (auto* childRect = AsRectTransform(child->GetTransform())) f(*childRect);
  }
}

void CalculateAlong(RectTransform& rect, RectAxis axis) {
  // The descent ends at a rectangle without a group: it is still measured itself, but its children
  // do not affect the totals above.
  if (rect.Parts().layout) ForActiveChildren(rect, [axis](RectTransform& child) { CalculateAlong(child, axis); });
  // A copy, so the loop stays valid if the cached parts are rebuilt while an element calculates.
  std::vector<ILayoutElement*> elements = rect.Parts().layoutElements;
  for (ILayoutElement* element : elements) element->CalculateLayoutInput(axis);
}

void ControlAlong(RectTransform& rect, RectAxis axis) {
  LayoutGroup* group = rect.Parts().layout;
  if (!group) return;
  // The parent goes first, because a nested group divides up the size it is given here.
  group->SetLayout(axis);
  ForActiveChildren(rect, [axis](RectTransform& child) { ControlAlong(child, axis); });
}

int Depth(const Ref<RectTransform>& rect) {
  int depth = 0;
  for (const SceneObject* o = rect ? rect->Owner() : nullptr; o; o = o->Parent()) ++depth;
  return depth;
}

bool HasGroup(const SceneObject* object) {
  auto* rect = object ? AsRectTransform(object->GetTransform()) : nullptr;
  return rect && rect->Parts().layout;
}

} // namespace

RectTransform* LayoutRebuilder::LayoutRootOf(RectTransform& rect) {
  RectTransform* root = &rect;
  // Only directly linked groups are climbed. For a label in B in A, with groups on both, the root
  // is A; if B has no group, the climb stops at once and a plain label has no root.
  for (SceneObject* parent = rect.Owner()->Parent(); HasGroup(parent); parent = parent->Parent()) {
    root = static_cast<RectTransform*>(parent->GetTransform());
  }
  if (root == &rect && !rect.Parts().layout) return nullptr;
  return root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  if (!rect.Owner() || rect.IsTornDown()) return;
  RectTransform* root = LayoutRootOf(rect);
  RebuildState& s = State();
  if (!root || root == s.current) return;
  for (const Ref<RectTransform>& dirty : s.dirty) {
    if (dirty.Get() == root) return;
  }
  s.dirty.emplace_back(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
  RebuildState& s = State();
  // The earlier value is restored rather than null, since this call may come from within another
  // rebuild.
  RectTransform* previous = s.current;
  s.current = &layoutRoot;
  Rebuild(layoutRoot);
  s.current = previous;
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
  CalculateAlong(root, RectAxis::Horizontal);
  ControlAlong(root, RectAxis::Horizontal);
  CalculateAlong(root, RectAxis::Vertical);
  ControlAlong(root, RectAxis::Vertical);
}

void LayoutRebuilder::CalculateInputs(RectTransform& root) {
  CalculateAlong(root, RectAxis::Horizontal);
  CalculateAlong(root, RectAxis::Vertical);
}

void LayoutRebuilder::RebuildDirty() {
  RebuildState& s = State();
  if (s.current) return;  // a rebuild is running further up the stack
  std::erase_if(s.groups, [](const Ref<LayoutGroup>& ref) { return !ref; });
  // Works on a copy, so groups may register or unregister without disturbing the loop.
  std::vector<Ref<LayoutGroup>> groups = s.groups;
  for (const Ref<LayoutGroup>& group : groups) {
    if (group && group->ChildrenChanged()) group->SetDirty();
  }
  for (int round = 0; round < kMaxRounds && !s.dirty.empty(); ++round) {
    std::vector<Ref<RectTransform>> batch;
    // Marks made during this round land in the emptied queue and are handled in the next; any left
    // after the last round wait for the next call.
    batch.swap(s.dirty);
    // Inactive roots are dropped, not kept: a group marks its layout again when it is enabled.
    std::erase_if(batch, [](const Ref<RectTransform>& ref) { return !ref || !ref->Owner()->ActiveInHierarchy(); });
    // Outer roots first: their rebuild may resize the inner ones.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return Depth(a) < Depth(b); });
    for (const Ref<RectTransform>& ref : batch) {
      RectTransform* root = ref.Get();
      // Checked again, because an earlier rebuild in the batch may have destroyed this root.
      if (!root) continue;
      s.current = root;
      Rebuild(*root);
      s.current = nullptr;
    }
  }
}

bool LayoutRebuilder::IsRebuilding() { return State().current != nullptr; }

void LayoutRebuilder::Register(LayoutGroup& group) {
  State().groups.emplace_back(&group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
  std::erase_if(State().groups, [&](const Ref<LayoutGroup>& ref) { return !ref || ref.Get() == &group; });
}

} // namespace Corvel
