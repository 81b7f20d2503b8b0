#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Corvel {

namespace {

// The dirty roots and the groups are each indexed by address, so marking
// and unregistering cost one look-up however many blocks a canvas holds. An
// index entry counts only while its handle still reaches the same object:
// an address can come back for a new object once the old one has gone.
struct RebuildState {
  std::vector<Ref<RectTransform>> dirty;
  std::unordered_map<const RectTransform*, Ref<RectTransform>> dirtyIndex;
  std::vector<Ref<LayoutGroup>> groups;  // emptied in place when unregistered
  std::unordered_map<const LayoutGroup*, std::size_t> groupIndex;
  std::size_t groupGaps = 0;
  std::size_t dirtySweepAt = 0;
  RectTransform* current = nullptr;
};

// A world without a canvas (the headless runner, a fuzzer) never rebuilds,
// so marks of objects long gone would pile up there, load after load. They
// are swept whenever the list has doubled since the last sweep.
constexpr std::size_t kSweepFloor = 64;

void SweepDirty(RebuildState& s) {
  std::erase_if(s.dirty, [](const Ref<RectTransform>& ref) { return !ref; });
  std::erase_if(s.dirtyIndex, [](const auto& entry) { return !entry.second; });
  s.dirtySweepAt = std::max(kSweepFloor, 2 * s.dirty.size());
}

// Unregistered groups leave gaps; once the gaps outnumber the groups the
// list is closed up, gone groups included, and the index made again.
void SweepGroups(RebuildState& s) {
  std::erase_if(s.groups, [](const Ref<LayoutGroup>& ref) { return !ref; });
  s.groupIndex.clear();
  for (std::size_t at = 0; at < s.groups.size(); ++at) s.groupIndex[s.groups[at].Get()] = at;
  s.groupGaps = 0;
}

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
  auto [entry, added] = s.dirtyIndex.try_emplace(root, root);
  if (!added && entry->second.Get() == root) return;
  entry->second = root;
  s.dirty.emplace_back(root);
  if (s.dirty.size() >= std::max(kSweepFloor, s.dirtySweepAt)) SweepDirty(s);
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
  SweepGroups(s);
  std::vector<Ref<LayoutGroup>> groups = s.groups;
  for (const Ref<LayoutGroup>& group : groups) {
    if (group && group->ChildrenChanged()) group->SetDirty();
  }
  for (int round = 0; round < kMaxRounds && !s.dirty.empty(); ++round) {
    std::vector<Ref<RectTransform>> batch;
    batch.swap(s.dirty);
    s.dirtyIndex.clear();
    s.dirtySweepAt = 0;
    std::erase_if(batch, [](const Ref<RectTransform>& ref) { return !ref || !ref->Owner()->ActiveInHierarchy(); });
    // Outer roots first: their rebuild may resize the inner ones.
    std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return Depth(a) < Depth(b); });
    for (const Ref<RectTransform>& ref : batch) {
      RectTransform* root = ref.Get();
      if (!root) continue;
      s.current = root;
      Rebuild(*root);
      s.current = nullptr;
    }
  }
}

bool LayoutRebuilder::IsRebuilding() { return State().current != nullptr; }

void LayoutRebuilder::Register(LayoutGroup& group) {
  RebuildState& s = State();
  auto [entry, added] = s.groupIndex.try_emplace(&group, s.groups.size());
  if (!added && s.groups[entry->second].Get() == &group) return;
  entry->second = s.groups.size();
  s.groups.emplace_back(&group);
}

void LayoutRebuilder::Unregister(LayoutGroup& group) {
  RebuildState& s = State();
  auto entry = s.groupIndex.find(&group);
  if (entry == s.groupIndex.end()) return;
  Ref<LayoutGroup>& listed = s.groups[entry->second];
  if (listed.Get() == &group) listed.Reset();
  s.groupIndex.erase(entry);
  if (++s.groupGaps >= kSweepFloor && s.groupGaps >= s.groupIndex.size()) SweepGroups(s);
}

std::size_t LayoutRebuilder::HeldEntries() {
  const RebuildState& s = State();
  return s.dirty.size() + s.groups.size();
}

} // namespace Corvel
