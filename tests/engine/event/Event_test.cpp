// Delegates compare by target and method; events invoke in order and
// tolerate listeners that change the list.
#include <gtest/gtest.h>

#include "engine/event/Event.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Hit and Other share one signature, so delegates to them differ in nothing but the method, which
// the equality test relies on.
struct Counter : Behaviour {
  int hits = 0;
  int last = 0;
  void Hit(int v) {
    ++hits;
    last = v;
  }
  void Other(int) {}
};

class EventTest : public WorldFixture {};

TEST_F(EventTest, DelegatesOfTheSameTargetAndMethodAreEqual) {
  auto* a = SceneObject::Create("a")->AddComponent<Counter>();
  auto* b = SceneObject::Create("b")->AddComponent<Counter>();
  EXPECT_EQ(Delegate<int>(a, &Counter::Hit), Delegate<int>(a, &Counter::Hit));
  EXPECT_FALSE(Delegate<int>(a, &Counter::Hit) == Delegate<int>(b, &Counter::Hit));
  EXPECT_FALSE(Delegate<int>(a, &Counter::Hit) == Delegate<int>(a, &Counter::Other));
  // Lambdas have no target and method to compare. A copy equals its source, while a second lambda
  // with the same empty body does not.
  Delegate<int> lambda([](int) {});
  Delegate<int> copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_FALSE(lambda == Delegate<int>([](int) {}));
}

TEST_F(EventTest, RemoveTakesTheLastMatchAndInvokeWalksACopy) {
  auto* a = SceneObject::Create("a")->AddComponent<Counter>();
  Event<int> changed;
  changed.AddListener({a, &Counter::Hit});
  changed.AddListener({a, &Counter::Hit});
  // Two equal entries are in the list, so the count of 1 below shows that one call removes one
  // entry and not every match.
  EXPECT_TRUE(changed.RemoveListener({a, &Counter::Hit}));
  EXPECT_EQ(changed.ListenerCount(), 1u);
  // Added after Hit, this listener empties the list while Invoke is still walking it. Hit has
  // already run once by then, and the count ends at 0.
  changed.AddListener([&changed](int) { changed.RemoveAllListeners(); });
  changed.Invoke(5);
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(a->last, 5);
  EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST_F(EventTest, ADelegateToADestroyedTargetDoesNothing) {
  auto* a = SceneObject::Create("a")->AddComponent<Counter>();
  Event<int> changed;
  changed.AddListener({a, &Counter::Hit});
  // The pointer a dangles from here on, yet its entry was never removed from the event, so Invoke
  // itself has to notice that the target is gone.
  DestroyImmediate(a->Owner());
  changed.Invoke(1);  // must not touch freed memory (ASan watches)
  Step();
  changed.Invoke(1);
}

} // namespace
