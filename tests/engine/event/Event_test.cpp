// Delegates compare by target and method; events invoke in order and
// tolerate listeners that change the list; a listener whose target is torn
// down stays silent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

struct Recorder : Behaviour {
  std::vector<int>* heard = nullptr;
  int id = 0;
  void Note(int) { heard->push_back(id); }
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

// A canvas of many blocks takes its listeners off one by one; the ones left
// keep their order through that, and one added afterwards comes last.
TEST_F(EventTest, ManyListenersTakenOffLeaveTheRestInOrder) {
  std::vector<int> heard;
  std::vector<Recorder*> recorders;
  Event<int> changed;
  for (int id = 0; id < 80; ++id) {
    auto* r = SceneObject::Create("r")->AddComponent<Recorder>();
    r->heard = &heard;
    r->id = id;
    recorders.push_back(r);
    changed.AddListener({r, &Recorder::Note});
  }
  for (int id = 0; id < 80; ++id) {
    if (id == 5 || id == 40 || id == 79) continue;
    EXPECT_TRUE(changed.RemoveListener({recorders[id], &Recorder::Note}));
  }
  EXPECT_FALSE(changed.RemoveListener({recorders[6], &Recorder::Note}));
  EXPECT_FALSE(changed.Contains({recorders[6], &Recorder::Note}));
  EXPECT_TRUE(changed.Contains({recorders[40], &Recorder::Note}));
  changed.AddListener({recorders[7], &Recorder::Note});
  EXPECT_EQ(changed.ListenerCount(), 4u);
  changed.Invoke(0);
  EXPECT_EQ(heard, (std::vector<int>{5, 40, 79, 7}));
}

// A listener records who heard what, so the record outlives the listeners.
struct Hearer : Behaviour {
  std::vector<std::string>* heard = nullptr;
  void Hear(int v) { heard->push_back(Owner()->Name() + std::to_string(v)); }
};

TEST_F(EventTest, ATargetTornDownIsSkippedAndTheOthersStillHear) {
  std::vector<std::string> heard;
  Event<int> changed;
  auto listen = [&](const char* name) {
    auto* hearer = SceneObject::Create(name)->AddComponent<Hearer>();
    hearer->heard = &heard;
    changed.AddListener({hearer, &Hearer::Hear});
    return hearer->Owner();
  };
  SceneObject* a = listen("a");
  SceneObject* b = listen("b");
  listen("c");
  DestroyImmediate(a);
  changed.Invoke(1);
  // Destroy only marks: b hears until the end of the frame tears it down.
  Destroy(b);
  changed.Invoke(2);
  Step();
  changed.Invoke(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"b1", "c1", "b2", "c2", "c3"}));
  // The event keeps its silent listeners until they are removed.
  EXPECT_EQ(changed.ListenerCount(), 3u);
}

} // namespace
