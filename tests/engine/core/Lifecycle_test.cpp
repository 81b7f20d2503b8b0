// The hook order of behaviours as objects are created, activated,
// deactivated and destroyed, recorded by a probe behaviour.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "support/ParamNames.h"
#include "support/Probe.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Each row pairs a script of scene changes with the exact journal it must leave, and a single
// parameterised test runs the script on the fixture's world and compares the two. The probes in a
// script write to one shared journal, so hooks of several objects fall into a single sequence.
// Some scripts push "--" to show on which side of a moment a hook ran, or clear the journal to
// drop the entries made while setting up. ChildKeeper and ActingProbe change the scene from inside
// a hook, while the outer activation or teardown is still under way.
struct LifecycleCase {
  const char* name;
  std::function<void(World&, const std::shared_ptr<Journal>&)> act;
  Journal expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

Probe* AddProbe(SceneObject* o, const std::shared_ptr<Journal>& j) { return o->AddComponent<Probe>(j); }

// Shows its child while enabled and hides it while disabled, as a scene does
// with its window.
class ChildKeeper : public Behaviour {
public:
  SceneObject* child = nullptr;
  void OnEnable() override {
    // Null on the first call: adding the component to an active object enables it at once, before
    // the caller can assign the child.
    if (child) child->SetActive(true);
  }
  void OnDisable() override {
    if (child) child->SetActive(false);
  }
};

// A probe that also acts from inside its hooks, after recording them.
class ActingProbe : public Probe {
public:
  using Probe::Probe;
  void Awake() override {
    Probe::Awake();
    // Unset actions must be skipped, since calling an empty std::function throws.
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Probe::OnEnable();
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    Probe::OnDisable();
    if (onDisable) onDisable(*this);
  }
  // Adding to an active object runs Awake and OnEnable before the caller gets the probe back. This
  // action must therefore be set before the component is added, or while its object is still
  // inactive.
  std::function<void(Probe&)> onAwake;
  std::function<void(Probe&)> onEnable;
  std::function<void(Probe&)> onDisable;
};

// With an empty label the entries carry the object's name, as in "a.OnDisable". A label such as
// "a1" tells apart two probes on one object.
ActingProbe* AddActingProbe(SceneObject* o, const std::shared_ptr<Journal>& j, std::string label = {}) {
  return o->AddComponent<ActingProbe>(j, std::move(label));
}

const LifecycleCase kCases[] = {
    {"created active: awake and enable at once, start before the first update",
     [](World& w, auto j) {
       AddProbe(SceneObject::Create("a"), j);
       j->push_back("--");
       w.Step();
     },
     {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update"}},
    {"created inactive: nothing until activated",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       // Deactivated before the probe is added, as otherwise Awake and OnEnable would be recorded
       // straight away.
       a->SetActive(false);
       AddProbe(a, j);
       w.Step();
       j->push_back("--");
       a->SetActive(true);
       w.Step();
     },
     {"--", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
    {"deactivated and activated again: no second awake or start",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       AddProbe(a, j);
       w.Step();
       a->SetActive(false);
       // A step while inactive adds nothing, so OnDisable is followed directly by OnEnable.
       w.Step();
       a->SetActive(true);
       w.Step();
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"}},
    {"a child hidden by its parent's disabled hook is disabled, and enabled again with it",
     [](World&, auto j) {
       auto* p = SceneObject::Create("p");
       auto* c = SceneObject::Create("c");
       c->SetParent(p);
       AddProbe(c, j);
       p->AddComponent<ChildKeeper>()->child = c;
       p->SetActive(false);
       p->SetActive(true);
     },
     {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}},
    {"destroyed: hooks at the end of the frame, after the updates",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       auto* b = SceneObject::Create("b");
       AddProbe(a, j);
       AddProbe(b, j);
       w.Step();
       j->clear();
       Destroy(a);
       w.Step();
       // The second step shows that a is gone: only b still updates.
       w.Step();
     },
     {"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy", "b.Update"}},
    {"destroyed twice: torn down once",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       AddProbe(a, j);
       Destroy(a);
       Destroy(a);
       // The object still starts and updates in this step, because the teardown waits for the end
       // of the frame.
       w.Step();
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}},
    {"parent deactivated while the child is active: depth first, parent first",
     [](World& w, auto j) {
       auto* p = SceneObject::Create("p");
       auto* c = SceneObject::Create("c", p);
       auto* g = SceneObject::Create("g", c);
       AddProbe(p, j);
       AddProbe(c, j);
       AddProbe(g, j);
       w.Step();
       j->clear();
       p->SetActive(false);
       p->SetActive(true);
     },
     {"p.OnDisable", "c.OnDisable", "g.OnDisable", "p.OnEnable", "c.OnEnable", "g.OnEnable"}},
    {"an inactive child keeps quiet when its parent toggles",
     [](World& w, auto j) {
       auto* p = SceneObject::Create("p");
       auto* c = SceneObject::Create("c", p);
       AddProbe(p, j);
       AddProbe(c, j);
       // c's own flag is now off, so toggling p changes nothing for it. The OnDisable this causes
       // is cleared from the journal below.
       c->SetActive(false);
       w.Step();
       j->clear();
       p->SetActive(false);
       p->SetActive(true);
     },
     {"p.OnDisable", "p.OnEnable"}},
    {"created during an update: awake at once, start and update next frame",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       auto* probe = AddProbe(a, j);
       probe->onUpdate = [j](Probe& self) {
         AddProbe(SceneObject::Create("n"), j);
         // Acts once only; otherwise the second step would create another n. In that step n.Start
         // comes before a.Update, so starts run ahead of the updates.
         self.onUpdate = nullptr;
       };
       w.Step();
       j->push_back("--");
       w.Step();
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "n.Awake", "n.OnEnable", "--", "n.Start", "a.Update",
      "n.Update"}},
    {"a disabled behaviour wakes but neither enables nor starts",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       a->SetActive(false);
       auto* probe = AddProbe(a, j);
       // Disabled while the object is inactive, so that the activation finds it disabled and runs
       // Awake alone.
       probe->SetEnabled(false);
       a->SetActive(true);
       w.Step();
       j->push_back("--");
       probe->SetEnabled(true);
       w.Step();
     },
     {"a.Awake", "--", "a.OnEnable", "a.Start", "a.Update"}},
    {"destroying an object that was never active runs no hook",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       a->SetActive(false);
       AddProbe(a, j);
       Destroy(a);
       w.Step();
     },
     {}},
    {"destroy immediate tears down at once, children too",
     [](World&, auto j) {
       auto* p = SceneObject::Create("p");
       auto* c = SceneObject::Create("c", p);
       AddProbe(p, j);
       AddProbe(c, j);
       j->clear();
       // No step is needed, and every OnDisable comes before the first OnDestroy.
       DestroyImmediate(p);
     },
     {"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}},
    {"update and late update run in hierarchy order",
     [](World& w, auto j) {
       auto* b = SceneObject::Create("b");
       auto* a = SceneObject::Create("a");
       auto* b1 = SceneObject::Create("b1", b);
       for (auto* o : {a, b, b1}) AddProbe(o, j)->recordLateUpdate = true;
       // Moves a ahead of b, which was created first, so the expected order follows the hierarchy
       // and not creation.
       a->GetTransform()->SetSiblingIndex(0);
       w.Step();
       j->clear();
       w.Step();
     },
     {"a.Update", "b.Update", "b1.Update", "a.LateUpdate", "b.LateUpdate", "b1.LateUpdate"}},
    {"a child activated by its parent's OnEnable hears each hook once, and is queued to start first",
     [](World& w, auto j) {
       auto* p = SceneObject::Create("p");
       auto* c = SceneObject::Create("c", p);
       c->SetActive(false);
       p->SetActive(false);
       // Set while p is inactive, in time for its first OnEnable. c is then activated inside that
       // hook and queues its start before p does, yet the updates still run parent first.
       AddActingProbe(p, j)->onEnable = [c](Probe&) { c->SetActive(true); };
       AddProbe(c, j);
       p->SetActive(true);
       w.Step();
     },
     {"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable", "c.Start", "p.Start", "p.Update", "c.Update"}},
    {"destroyed later from its own OnDisable: no second OnDisable",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       // The object is already disabled when the step tears it down, so only OnDestroy is left to
       // run.
       AddActingProbe(a, j)->onDisable = [a](Probe&) { Destroy(a); };
       w.Step();
       j->clear();
       a->SetActive(false);
       w.Step();
     },
     {"a.OnDisable", "a.OnDestroy"}},
    {"destroyed at once from its own OnDisable: its other behaviours are disabled first",
     [](World&, auto j) {
       auto* a = SceneObject::Create("a");
       auto* c = SceneObject::Create("c", a);
       // The teardown begins inside a1's hook, before a2 and c have heard of the deactivation.
       // Both are still disabled before any OnDestroy, and a1 is not disabled a second time.
       AddActingProbe(a, j, "a1")->onDisable = [a](Probe&) { DestroyImmediate(a); };
       AddActingProbe(a, j, "a2");
       AddProbe(c, j);
       j->clear();
       a->SetActive(false);
     },
     {"a1.OnDisable", "a2.OnDisable", "c.OnDisable", "a1.OnDestroy", "a2.OnDestroy", "c.OnDestroy"}},
    {"a behaviour whose Awake toggles its object enables once",
     [](World& w, auto j) {
       auto* a = SceneObject::Create("a");
       // Built by hand because AddActingProbe returns only after Awake has run, too late to set
       // onAwake.
       auto probe = std::make_unique<ActingProbe>(j);
       probe->onAwake = [a](Probe&) {
         // The probe is not enabled yet during Awake, so switching off records no OnDisable, and
         // the whole toggle ends in a single OnEnable.
         a->SetActive(false);
         a->SetActive(true);
       };
       a->AddComponent(std::move(probe));
       w.Step();
     },
     {"a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
};

class LifecycleOrder : public WorldFixture, public ::testing::WithParamInterface<LifecycleCase> {};

TEST_P(LifecycleOrder, HooksRunInOrder) {
  auto journal = std::make_shared<Journal>();
  GetParam().act(*world, journal);
  // Compares the whole journal, so an extra hook fails as surely as a missing or misplaced one.
  EXPECT_EQ(*journal, GetParam().expected);
}

// The case names are sentences, and GoogleTest accepts only letters, digits and underscores in a
// test name, hence the conversion.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return ZarvoTest::CamelName(row.param.name); });

} // namespace
