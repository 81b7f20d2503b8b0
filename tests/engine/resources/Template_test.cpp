// Building objects from templates, copying live objects, and round trips
// through the JSON form.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflection/FieldContext.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/Template.h"
#include "support/Probe.h"
#include "support/TestComponents.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;
using nlohmann::json;

namespace {

// A root with a Spinner whose references reach both children; the second
// child's FastSpinner points back at the root.
const char* kSpinnerTree = R"({
  "name": "Root", "layer": 3, "tag": "Player", "id": "root",
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "Spinner", "fields": {
    "speed": 2.5, "count": 3, "label": "top", "axis": [1, 0, 0], "tint": "#FF0000", "mode": 2,
    "turn": [0, 180, 0], "steps": [1, 2], "target": "cube", "partner": "second", "wheel": "cube",
    "waypoints": ["cube", "root", null]}}],
  "children": [
    {"name": "Cube", "id": "cube", "active": false, "position": [0, 0, 1],
     "components": [{"type": "Wheel", "fields": {"hits": 4}}]},
    {"name": "Second", "id": "second",
     "components": [{"type": "FastSpinner", "fields": {"turbo": 5, "speed": 7, "partner": "root"}}]}
  ]
})";

// Takes templates through their whole life: text is parsed, objects are instantiated from it, live
// objects are captured again and written back as JSON. Most tests go through Load and then look at
// the built objects directly, while the round trip compares two whole trees with ExpectSameTree.
// The component types must be registered before anything is parsed, which the constructor sees to.
// A recurring question is where references end up: those within the template must lead to the new
// objects, those leading out of it to the same live ones.
class TemplateTest : public WorldFixture {
protected:
  TemplateTest() { RegisterTestTypes(); }

  Template Load(const char* text, const char* source = "Tests/Tree.json") {
    std::optional<Template> loaded = Template::ParseText(text, source);
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns a Template. The log is checked for entries first, as back() on an empty one is
    // undefined.
    EXPECT_TRUE(loaded.has_value()) << (log->Entries().empty() ? "" : log->Entries().back().message);
    // After a failed parse the test goes on with an empty object instead of dereferencing an empty
    // optional. The temporary optional lives until the return statement ends, long enough for the
    // Template to be moved out of it.
    return loaded ? std::move(*loaded) : *Template::ParseText(R"({"name": "empty"})", "empty");
  }
};

// Compares two built trees: names, flags, placement, component kinds and
// every registered field as its codec writes it (references by object name).
void ExpectSameTree(const SceneObject& a, const SceneObject& b) {
  // Each level of the recursion adds its name, so a failure deep in the tree prints the chain of
  // objects leading to it.
  SCOPED_TRACE(a.Name());
  EXPECT_EQ(a.Name(), b.Name());
  EXPECT_EQ(a.ActiveSelf(), b.ActiveSelf());
  EXPECT_EQ(a.Layer(), b.Layer());
  EXPECT_EQ(a.Tag(), b.Tag());
  EXPECT_TRUE(ApproxEqual(a.GetTransform()->LocalPosition(), b.GetTransform()->LocalPosition()));
  EXPECT_TRUE(ApproxEqual(a.GetTransform()->LocalRotation(), b.GetTransform()->LocalRotation()));
  EXPECT_TRUE(ApproxEqual(a.GetTransform()->LocalScale(), b.GetTransform()->LocalScale()));
  // Stops here on a mismatch, since the loop indexes b's components by a's count.
  ASSERT_EQ(a.Components().size(), b.Components().size());
  for (std::size_t i = 0; i < a.Components().size(); ++i) {
    const Component& ca = *a.Components()[i];
    const Component& cb = *b.Components()[i];
    // The field list below comes from ca's type and is applied to cb too, which is only valid when
    // both are of the same type.
    ASSERT_EQ(ca.TypeName(), cb.TypeName());
    // References in two trees lead to different objects, so comparing them directly would always
    // fail. Writing the object's name instead makes matching references equal. It cannot tell a
    // reference into the new tree from one left pointing at the old, so the round trip test checks
    // those by address.
    struct ByName : FieldContext {
      std::string IdOf(const SceneObject& o) override { return o.Name(); }
    } names;
    for (const FieldInfo* field : TypeRegistry::Instance().TypeOf(ca)->Fields()) {
      EXPECT_EQ(field->GetAsJson(ca, &names), field->GetAsJson(cb, &names)) << field->Name();
    }
  }
  // Guards the child index in the loop below. A failure inside a child returns from that call
  // only, so its siblings are still compared.
  ASSERT_EQ(a.ChildCount(), b.ChildCount());
  for (int i = 0; i < a.ChildCount(); ++i) ExpectSameTree(*a.GetChild(i), *b.GetChild(i));
}

TEST_F(TemplateTest, InstantiateBuildsTheHierarchyWithPlacementAndFields) {
  Template tree = Load(kSpinnerTree);
  auto* holder = SceneObject::Create("holder");
  SceneObject* root = tree.Instantiate(holder);

  EXPECT_EQ(root->Parent(), holder);
  EXPECT_EQ(root->Name(), "Root");
  EXPECT_EQ(root->Layer(), 3);
  EXPECT_EQ(root->Tag(), "Player");
  EXPECT_TRUE(root->ActiveSelf());
  EXPECT_TRUE(ApproxEqual(root->GetTransform()->LocalPosition(), {1, 2, 3}));
  EXPECT_TRUE(ApproxEqual(root->GetTransform()->LocalRotation(), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(ApproxEqual(root->GetTransform()->LocalScale(), {2, 2, 2}));
  ASSERT_EQ(root->ChildCount(), 2);
  // Children keep the order they have in the template, so index 0 is Cube and index 1 is Second.
  SceneObject* cube = root->GetChild(0);
  SceneObject* second = root->GetChild(1);
  EXPECT_EQ(cube->Name(), "Cube");
  EXPECT_FALSE(cube->ActiveSelf());
  EXPECT_EQ(cube->GetComponent<Wheel>()->hits, 4);

  auto* spinner = root->GetComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
  EXPECT_EQ(spinner->count, 3);
  EXPECT_EQ(spinner->label, "top");
  EXPECT_EQ(spinner->axis, (Vector3{1, 0, 0}));
  EXPECT_EQ(spinner->tint, Color::Red());
  EXPECT_EQ(spinner->mode, SpinMode::Backward);
  EXPECT_TRUE(ApproxEqual(spinner->turn, Quaternion::Euler(0, 180, 0)));
  EXPECT_EQ(spinner->steps, (std::vector<int>{1, 2}));
  // The field's type decides what an id resolves to. "cube" gives the object itself for target,
  // but the component on it that is an ISpinTarget for wheel. For partner, "second" gives its
  // FastSpinner, which is accepted where a Spinner is wanted.
  EXPECT_EQ(spinner->target.Get(), cube);
  EXPECT_EQ(spinner->partner.Get(), second->GetComponent<FastSpinner>());
  EXPECT_EQ(spinner->wheel.Get(), cube->GetComponent<Wheel>());
  // A null in the list keeps its place as an empty reference, so three entries stay three and
  // later indexes do not shift.
  ASSERT_EQ(spinner->waypoints.size(), 3u);
  EXPECT_EQ(spinner->waypoints[0].Get(), cube);
  EXPECT_EQ(spinner->waypoints[1].Get(), root);
  EXPECT_TRUE(spinner->waypoints[2].IsEmpty());

  auto* fast = second->GetComponent<FastSpinner>();
  EXPECT_FLOAT_EQ(fast->turbo, 5.0f);
  EXPECT_FLOAT_EQ(fast->speed, 7.0f);
  // Closes a cycle, as the root's partner is this very component. No building order could satisfy
  // both sides at once, so references can only be filled in after both components exist.
  EXPECT_EQ(fast->partner.Get(), spinner);
}

TEST_F(TemplateTest, HooksSeeFilledFieldsAndResolvedReferences) {
  // The template is a temporary that is gone after this statement; the objects built from it live
  // on in the world.
  SceneObject* root = Load(kSpinnerTree).Instantiate();
  auto* spinner = root->GetComponent<Spinner>();
  EXPECT_TRUE(spinner->HasAwoken());
  // Compares what Awake recorded, not the present value. If hooks ran before the fields were
  // filled, speed would read 2.5 now and still have been something else then.
  EXPECT_FLOAT_EQ(spinner->speedSeenInAwake, 2.5f);
  EXPECT_TRUE(spinner->targetSeenInOnEnable);
  // The inactive child's behaviours wait for its activation.
  EXPECT_FALSE(root->GetChild(0)->GetComponent<Wheel>()->HasAwoken());
}

TEST_F(TemplateTest, AnInactiveTemplateBuildsAnInactiveRootWithNoHooksRun) {
  SceneObject* root = Load(R"({"name": "Off", "active": false,
      "components": [{"type": "Spinner", "fields": {"speed": 4}}]})").Instantiate();
  EXPECT_FALSE(root->ActiveSelf());
  auto* spinner = root->GetComponent<Spinner>();
  EXPECT_FALSE(spinner->HasAwoken());
  // Activation sets off the delayed Awake, which must find the speed of 4 that was filled in while
  // the object was inactive.
  root->SetActive(true);
  EXPECT_FLOAT_EQ(spinner->speedSeenInAwake, 4.0f);
}

TEST_F(TemplateTest, EachInstantiationBuildsFreshObjects) {
  Template tree = Load(kSpinnerTree);
  std::size_t before = world->ObjectCount();
  SceneObject* a = tree.Instantiate();
  SceneObject* b = tree.Instantiate();
  EXPECT_NE(a, b);
  // The tree has three objects, Root, Cube and Second, so two instantiations add six.
  EXPECT_EQ(world->ObjectCount(), before + 6);
  // The second tree's reference leads to its own Cube and not to the one built first.
  EXPECT_EQ(b->GetComponent<Spinner>()->target.Get(), b->GetChild(0));
}

// The placement passed in is in world space. It overrides the template's own [5, 5, 5], and the
// parent's offset of 10 and its turn must not be added on top.
TEST_F(TemplateTest, WorldPlacementIgnoresTheParentsTurn) {
  auto* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  parent->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  SceneObject* root = Load(R"({"name": "Placed", "position": [5, 5, 5]})")
                          .Instantiate(Vector3{1, 2, 3}, Quaternion::Euler(0, 45, 0), parent);
  EXPECT_EQ(root->Parent(), parent);
  EXPECT_TRUE(ApproxEqual(root->GetTransform()->Position(), {1, 2, 3}));
  EXPECT_TRUE(ApproxEqual(root->GetTransform()->Rotation(), Quaternion::Euler(0, 45, 0)));
}

TEST_F(TemplateTest, ATransformTypeReplacesThePlainTransformAndKeepsThePlacement) {
  SceneObject* root = Load(R"({"name": "Card", "position": [3, 0, 0],
      "components": [{"type": "Plate", "fields": {"width": 4}}]})").Instantiate();
  // The cast gives null for a plain transform, so the assertion below shows that the Plate listed
  // among the components became the object's transform, not an extra component.
  auto* plate = dynamic_cast<Plate*>(root->GetTransform());
  ASSERT_NE(plate, nullptr);
  EXPECT_FLOAT_EQ(plate->width, 4.0f);
  EXPECT_TRUE(ApproxEqual(plate->LocalPosition(), {3, 0, 0}));
  // A copy gets the same kind of transform.
  SceneObject* copy = Instantiate(*root);
  auto* copied = dynamic_cast<Plate*>(copy->GetTransform());
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->width, 4.0f);
}

TEST_F(TemplateTest, RoundTripThroughTheJsonFormRebuildsTheSameTree) {
  SceneObject* first = Load(kSpinnerTree).Instantiate();
  // FromObject starts from live objects, so this also covers capturing references and giving them
  // ids, which a template parsed from text already has.
  json saved = Template::FromObject(*first).ToJson();
  std::optional<Template> reloaded = Template::Parse(saved, "Tests/Saved.json");
  ASSERT_TRUE(reloaded.has_value()) << log->Entries().back().message;
  SceneObject* second = reloaded->Instantiate();

  ExpectSameTree(*first, *second);
  // Internal references point into the new tree, not the old one.
  auto* spinner = second->GetComponent<Spinner>();
  EXPECT_EQ(spinner->target.Get(), second->GetChild(0));
  EXPECT_EQ(spinner->partner.Get(), second->GetChild(1)->GetComponent<FastSpinner>());
  EXPECT_EQ(spinner->waypoints[1].Get(), second);
  EXPECT_EQ(second->GetChild(1)->GetComponent<FastSpinner>()->partner.Get(), spinner);
  // Nothing may be logged on the whole way, so a warning about a dropped component or reference
  // fails the test even if the trees match.
  EXPECT_TRUE(log->Entries().empty());
}

TEST_F(TemplateTest, ParsedTemplatesWriteTheirAuthoredForm) {
  json written = Load(R"({"name": "Solo", "id": "me", "rotation": [0, 90, 0],
      "components": [{"type": "Wheel", "fields": {"hits": 2}}]})").ToJson();
  EXPECT_EQ(written["name"], "Solo");
  EXPECT_EQ(written["id"], "me");
  // Compared with a tolerance because angles that pass through a quaternion may come back slightly
  // off 90.
  EXPECT_NEAR(written["rotation"][1].get<double>(), 90.0, 1e-3);
  // Compares the whole component, so a field the author left out, written with its default, would
  // fail here.
  EXPECT_EQ(written["components"][0], (json{{"type", "Wheel"}, {"fields", {{"hits", 2}}}}));
  EXPECT_FALSE(written.contains("children"));
}

TEST_F(TemplateTest, CopyingAnObjectWhoseChildRefersToItsParent) {
  auto* block = SceneObject::Create("Block");
  block->GetTransform()->SetPosition({4, 0, 0});
  auto* slot = SceneObject::Create("Slot", block);
  slot->GetTransform()->SetLocalPosition({0, 1, 0});
  auto* pointer = slot->AddComponent<Spinner>();
  pointer->target = block;
  // A reference to the component itself, the smallest cycle; the copy's partner must be the copied
  // Spinner.
  pointer->partner = pointer;

  SceneObject* copy = Instantiate(*block, block->Parent());
  ASSERT_NE(copy, block);
  ASSERT_EQ(copy->ChildCount(), 1);
  auto* copied = copy->GetChild(0)->GetComponent<Spinner>();
  EXPECT_EQ(copied->target.Get(), copy);
  EXPECT_EQ(copied->partner.Get(), copied);
  // Copying must leave the original's references alone.
  EXPECT_EQ(pointer->target.Get(), block);
  // The block's (4, 0, 0) plus the slot's local (0, 1, 0) gives (4, 1, 0), so the copy stands
  // exactly where the original does.
  EXPECT_TRUE(ApproxEqual(copy->GetChild(0)->GetTransform()->Position(), {4, 1, 0}));
}

TEST_F(TemplateTest, ReferencesOutsideTheCopiedSubtreeStayOnTheSameObjects) {
  auto* outside = SceneObject::Create("Outside");
  auto* outsideWheel = outside->AddComponent<Wheel>();
  auto* block = SceneObject::Create("Block");
  auto* inner = SceneObject::Create("Inner", block);
  auto* spinner = block->AddComponent<Spinner>();
  spinner->target = outside;
  spinner->wheel = outsideWheel;
  // Mixes both kinds in one list: inner is part of the copied subtree and must be replaced by its
  // copy, while outside must stay as it is. The choice is made per entry, not per field.
  spinner->waypoints = {Ref<SceneObject>(inner), Ref<SceneObject>(outside)};

  Template captured = Template::FromObject(*block);
  SceneObject* copy = captured.Instantiate();
  auto* copied = copy->GetComponent<Spinner>();
  EXPECT_EQ(copied->target.Get(), outside);
  EXPECT_EQ(copied->wheel.Get(), outsideWheel);
  EXPECT_EQ(copied->waypoints[0].Get(), copy->GetChild(0));
  EXPECT_EQ(copied->waypoints[1].Get(), outside);

  // A file cannot point at a live object: the JSON form has null there.
  json fields = captured.ToJson()["components"][0]["fields"];
  EXPECT_TRUE(fields["target"].is_null());
  EXPECT_TRUE(fields["wheel"].is_null());
  // Inner was never given an id, so the written reference uses its name.
  EXPECT_EQ(fields["waypoints"][0], "Inner");
  EXPECT_TRUE(fields["waypoints"][1].is_null());
}

// The original's local (0, 0, 2) is turned by its parent and moved to around z 10. A parentless
// copy that merely took over the local values would land at (0, 0, 2), so the world placement has
// to be carried across.
TEST_F(TemplateTest, ACopyWithoutParentLandsWhereTheOriginalIs) {
  auto* parent = SceneObject::Create("parent");
  parent->GetTransform()->SetPosition({0, 0, 10});
  parent->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* original = SceneObject::Create("original", parent);
  original->GetTransform()->SetLocalPosition({0, 0, 2});
  SceneObject* copy = Instantiate(*original);
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_TRUE(ApproxEqual(copy->GetTransform()->Position(), original->GetTransform()->Position()));
  EXPECT_TRUE(ApproxEqual(copy->GetTransform()->Rotation(), original->GetTransform()->Rotation()));
}

TEST_F(TemplateTest, ACopyLeavesOutUnregisteredComponentsWithAWarning) {
  auto* original = SceneObject::Create("Mixed");
  // Probe is the one component here whose type is not registered, so it cannot be captured. It is
  // left out alone: the Wheel beside it is copied with its value, and a single warning names the
  // object and the type.
  original->AddComponent<Probe>();
  original->AddComponent<Wheel>()->hits = 3;
  SceneObject* copy = Instantiate(*original);
  EXPECT_EQ(copy->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Wheel>()->hits, 3);
  ASSERT_EQ(log->Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log->Contains("'Mixed' has a Probe, which is not registered"));
}

TEST_F(TemplateTest, ImportersBuildTemplatesInCode) {
  TemplateNode board{.name = "Board"};
  // Refers to "tile-2" before any child exists. That is allowed because ids are looked up once
  // FromNode has the whole tree.
  board.AddComponent("Spinner", {{"target", "tile-2"}, {"speed", 3}});
  for (int i = 1; i <= 2; ++i) {
    // The cast is needed, as braces refuse a narrowing conversion from int to float. Designated
    // initialisers must also follow the order in which the members are declared.
    board.AddChild({.name = "Tile" + std::to_string(i), .position = {static_cast<float>(i), 0, 0},
                    .id = "tile-" + std::to_string(i)})
        .AddComponent("Wheel", {{"hits", i}});
  }
  std::optional<Template> built = Template::FromNode(board, "01. Levels/Level01-01.board");
  ASSERT_TRUE(built.has_value());
  SceneObject* root = built->Instantiate();
  // Ids count from 1 and children from 0, so "tile-2" is the child at index 1, which also has hits
  // 2.
  EXPECT_EQ(root->GetComponent<Spinner>()->target.Get(), root->GetChild(1));
  EXPECT_EQ(root->GetChild(1)->GetComponent<Wheel>()->hits, 2);
  EXPECT_TRUE(ApproxEqual(root->GetChild(0)->GetTransform()->LocalPosition(), {1, 0, 0}));
}

} // namespace
