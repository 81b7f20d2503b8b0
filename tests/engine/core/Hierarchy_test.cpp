// Parenting, sibling order, finding objects and components, world placement.
#include <gtest/gtest.h>

#include "support/Probe.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Builds small object trees and checks how placement, order and activity follow from the parent
// links. Reparenting either keeps the world placement or reuses the local values under the new
// parent, and it runs enable and disable hooks when the new parent changes whether the object is
// active. The searches differ in scope: some skip inactive objects, while paths and searches from
// a known object reach them.
class HierarchyTest : public WorldFixture {};

struct Marker : Behaviour {};

TEST_F(HierarchyTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
  auto* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetPosition({1, 0, 0});
  parent->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->GetTransform()->SetLocalScale({2, 2, 2});

  auto* kept = SceneObject::Create("kept");
  kept->GetTransform()->SetPosition({3, 0, 0});
  // The local values are recomputed: the offset (2, 0, 0) becomes local (0, 0, 1) under the turn
  // and the scale of 2, and the local scale becomes 0.5, since 0.5 * 2 = 1.
  kept->SetParent(parent, KeepWorld::Yes);
  EXPECT_TRUE(ApproxEqual(kept->GetTransform()->Position(), Vector3{3, 0, 0}));
  EXPECT_TRUE(ApproxEqual(kept->GetTransform()->LossyScale(), Vector3{1, 1, 1}));

  auto* moved = SceneObject::Create("moved");
  moved->GetTransform()->SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) stays and gets a new meaning: scaled to (0, 0, 2), turned to (2, 0, 0),
  // then shifted by the parent's (1, 0, 0) to (3, 0, 0).
  moved->SetParent(parent, KeepWorld::No);
  // Forward (+z) of a parent turned 90 degrees is +x, scaled by 2.
  EXPECT_TRUE(ApproxEqual(moved->GetTransform()->Position(), Vector3{3, 0, 0}));
  EXPECT_TRUE(ApproxEqual(moved->GetTransform()->Forward(), Vector3{1, 0, 0}));
}

TEST_F(HierarchyTest, SiblingIndexMovesAnObjectAndClampsOutOfRange) {
  auto* p = SceneObject::Create("p");
  for (const char* n : {"a", "b", "c"}) SceneObject::Create(n, p);
  p->FindChild("c")->SetSiblingIndex(0);
  EXPECT_EQ(p->GetChild(0)->Name(), "c");
  EXPECT_EQ(p->GetChild(1)->Name(), "a");
  // With three children 99 clamps to the last index, 2, so c, a, b becomes a, b, c.
  p->FindChild("c")->SetSiblingIndex(99);
  EXPECT_EQ(p->GetChild(2)->Name(), "c");
  EXPECT_EQ(p->FindChild("b")->GetSiblingIndex(), 1);
}

TEST_F(HierarchyTest, ParentingUnderItsOwnChildIsRefused) {
  auto* p = SceneObject::Create("p");
  auto* c = SceneObject::Create("c", p);
  // Accepting this would close a cycle of parents, so both links stay as they were and the log
  // gets a line.
  p->SetParent(c);
  EXPECT_EQ(c->Parent(), p);
  EXPECT_EQ(p->Parent(), nullptr);
  EXPECT_TRUE(log->Contains("own subtree"));
}

TEST_F(HierarchyTest, FindingByNameSkipsInactiveObjectsButPathsReachThem) {
  auto* root = SceneObject::Create("root");
  auto* hidden = SceneObject::Create("hidden", root);
  SceneObject::Create("leaf", hidden);
  // Only "hidden" is switched off itself; "leaf" is inactive merely because its parent is.
  hidden->SetActive(false);
  EXPECT_EQ(world->Find("leaf"), nullptr);
  EXPECT_NE(root->FindPath("hidden/leaf"), nullptr);
  EXPECT_EQ(root->FindInDescendants("leaf")->Parent(), hidden);
  EXPECT_EQ(root->GetTransform()->Find("hidden/leaf")->Owner()->Name(), "leaf");
}

TEST_F(HierarchyTest, FindObjectsByComponentInHierarchyOrder) {
  auto* a = SceneObject::Create("a");
  auto* b = SceneObject::Create("b");
  auto* a1 = SceneObject::Create("a1", a);
  // Added in the order b, a1, a, so the expected a, a1 can only come from the hierarchy and not
  // from the order of adding.
  for (auto* o : {b, a1, a}) o->AddComponent<Marker>();
  b->SetActive(false);
  auto active = world->FindObjectsOfType<Marker>();
  ASSERT_EQ(active.size(), 2u);
  EXPECT_EQ(active[0]->Owner(), a);
  EXPECT_EQ(active[1]->Owner(), a1);
  EXPECT_EQ(world->FindObjectsOfType<Marker>(IncludeInactive::Yes).size(), 3u);
  // The search starts at the object itself: a also has a Marker, but the one on a1 wins.
  EXPECT_EQ(a1->GetComponentInParent<Marker>(), a1->GetComponent<Marker>());
  EXPECT_EQ(a->GetComponentInChildren<Transform>(), a->GetTransform());
}

TEST_F(HierarchyTest, MovingUnderAnInactiveParentDeactivatesWithHooks) {
  auto journal = std::make_shared<Journal>();
  auto* shelf = SceneObject::Create("shelf");
  shelf->SetActive(false);
  auto* item = SceneObject::Create("item");
  item->AddComponent<Probe>(journal);
  item->SetParent(shelf);
  EXPECT_FALSE(item->ActiveInHierarchy());
  EXPECT_EQ(journal->back(), "item.OnDisable");
  // A null parent makes the item a root again; its own active flag was never cleared, so it is
  // enabled at once.
  item->SetParent(nullptr);
  EXPECT_EQ(journal->back(), "item.OnEnable");
}

} // namespace
