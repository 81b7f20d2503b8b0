// Sphere overlaps and ray casts against colliders placed by hand, with the
// distances worked out on paper.
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Plane.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Template.h"
#include "engine/ui/Screen.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// Builds small scenes in the fixture's world and compares the names, distances and points that
// Physics queries return with numbers worked out by hand. The helpers make an object, place it,
// give it one collider and return a plain pointer; tests remove such objects through the world.
// Queries see the scene as it stands at the call, so a move, a switch or a reordering shows
// without a step, while Destroy waits for one. Overlaps list their finds in hierarchy order and
// rays settle ties by it, so the order in which a test creates its objects is part of what it
// expects.
class PhysicsTest : public WorldFixture {
protected:
  SceneObject* Place(const char* name, Vector3 position, int layer = LayerMask::kDefault) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    return object;
  }
  SphereCollider* Ball(const char* name, Vector3 position, float radius, int layer = LayerMask::kDefault) {
    auto* collider = Place(name, position, layer)->AddComponent<SphereCollider>();
    collider->SetRadius(radius);
    return collider;
  }
  // A standing capsule 2 high with ends of radius 0.5: its segment runs from
  // 0.5 above its foot to 1.5 above.
  CapsuleCollider* Capsule(const char* name, Vector3 foot) {
    // Only the centre is set here: the height of 2 and the radius of 0.5 are the collider's own
    // defaults, so changing those shifts the expected numbers. The centre 1 up puts the lowest
    // point at `foot`.
    auto* collider = Place(name, foot)->AddComponent<CapsuleCollider>();
    collider->SetCenter({0, 1, 0});
    return collider;
  }
  BoxCollider* Crate(const char* name, Vector3 position, Vector3 size) {
    auto* collider = Place(name, position)->AddComponent<BoxCollider>();
    collider->SetSize(size);
    return collider;
  }

  std::vector<std::string> OverlapNames(Vector3 centre, float radius, LayerMask mask = LayerMask::Everything(),
                                        QueryTriggers triggers = QueryTriggers::Collide) {
    std::vector<std::string> names;
    // The names keep the order of the result, so comparing the lists checks the order as well as
    // the finds.
    for (Collider* c : Physics::OverlapSphere(*world, centre, radius, mask, triggers)) names.push_back(c->Name());
    return names;
  }
  // A miss comes back as "none", so no collider in these tests may carry that name. Triggers are
  // left at the query's default, which lets them be hit.
  std::string RaycastName(Ray ray, float maxDistance = 100.0f, LayerMask mask = LayerMask::Everything()) {
    std::optional<RaycastHit> hit = Physics::Raycast(*world, ray, maxDistance, mask);
    return hit ? hit->collider->Name() : "none";
  }
};

using Names = std::vector<std::string>;

struct OverlapCase {
  const char* name;
  Vector3 centre;
  float radius;
  Names expected;
};

// Ball of radius 1 at (0,0,0); capsule standing at (5,0,0) (segment from
// y 0.5 to 1.5, radius 0.5); box 2 × 2 × 2 at (0,0,5).
TEST_F(PhysicsTest, OverlapSphereFindsTheShapesItTouches) {
  Ball("Ball", {0, 0, 0}, 1.0f);
  Capsule("Capsule", {5, 0, 0});
  Crate("Box", {0, 0, 5}, {2, 2, 2});
  // Touching counts as overlap. The capsule's side is met at 6.25 - 5 = 1.25 = 0.5 + 0.75, but not
  // at 1.3. Beside its top the probe is 0.6 across and 0.6 up from the segment's end, about 0.849
  // away and more than 0.5 + 0.25; a flat-topped cylinder would have been touched. The box corner
  // (1,1,6) is 0.5 away on each axis, sqrt(0.75) = 0.866 in all, which lies between the radii 0.8
  // and 0.87.
  const OverlapCase cases[] = {
      {"inside the ball", {0.2f, 0, 0}, 0.1f, {"Ball"}},
      {"ball just touched from outside", {1.5f, 0, 0}, 0.5f, {"Ball"}},
      {"ball just missed", {1.51f, 0, 0}, 0.5f, {}},
      {"capsule side at mid height", {6.25f, 1, 0}, 0.75f, {"Capsule"}},
      {"capsule side just missed", {6.3f, 1, 0}, 0.75f, {}},
      {"above the capsule's rounded top", {5, 2.5f, 0}, 0.5f, {"Capsule"}},
      {"beside the top, outside the rounding", {5.6f, 2.1f, 0}, 0.25f, {}},
      {"box face", {0, 0, 3.5f}, 0.5f, {"Box"}},
      {"box face just missed", {0, 0, 3.49f}, 0.5f, {}},
      {"near the box corner but off it", {1.5f, 1.5f, 6.5f}, 0.8f, {}},
      {"reaching the box corner", {1.5f, 1.5f, 6.5f}, 0.87f, {"Box"}},
      {"big enough for all three in hierarchy order", {2, 0, 2}, 4.0f, {"Ball", "Capsule", "Box"}},
  };
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(OverlapNames(c.centre, c.radius), c.expected);
  }
}

TEST_F(PhysicsTest, OnlyActiveObjectsWithEnabledCollidersCount) {
  Ball("Here", {0, 0, 0}, 1.0f);
  SphereCollider* disabled = Ball("Disabled", {0, 0, 0}, 1.0f);
  disabled->SetEnabled(false);
  SphereCollider* inactive = Ball("Inactive", {0, 0, 0}, 1.0f);
  inactive->Owner()->SetActive(false);
  SceneObject* parent = Place("Parent", {0, 0, 0});
  parent->SetActive(false);
  // The child is never switched off itself; it is out of play only through its parent, and
  // switching the parent on below brings it back.
  SceneObject* child = SceneObject::Create("Child", parent);
  child->AddComponent<SphereCollider>();

  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.5f), Names{"Here"});
  std::optional<RaycastHit> hit = Physics::Raycast(*world, Ray({0, 0, -10}, {0, 0, 1}), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Here");

  parent->SetActive(true);
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.5f), (Names{"Here", "Child"}));

  // Back in play, in hierarchy order whatever the order they came back in.
  disabled->SetEnabled(true);
  inactive->Owner()->SetActive(true);
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.5f), (Names{"Here", "Disabled", "Inactive", "Child"}));
  // DestroyImmediate acts at once, with no step before the next query, so `disabled` must not be
  // used after this line.
  world->DestroyImmediate(disabled->Owner());
  parent->SetActive(false);
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.5f), (Names{"Here", "Inactive"}));
}

TEST_F(PhysicsTest, AnObjectMarkedForDestructionCountsUntilTheFrameEnds) {
  SphereCollider* ball = Ball("Meat", {0, 0, 0}, 0.5f);
  // Destroy only marks the object, which is why the next query still finds it; the removal is
  // carried out within the step, and `ball` is not to be used after that.
  world->Destroy(ball->Owner());
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.1f), Names{"Meat"});
  Step();
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.1f), Names{});
}

TEST_F(PhysicsTest, MasksAndTriggersFilterBothQueries) {
  Ball("Ground", {0, 0, 0}, 1.0f);
  Ball("Dinosaur", {0, 0, 3}, 1.0f, LayerMask::kActor);
  SphereCollider* egg = Ball("Egg", {0, 0, 6}, 1.0f, LayerMask::kActor);
  egg->SetIsTrigger(true);
  const Ray along({0, 0, -10}, {0, 0, 1});
  const LayerMask actors = LayerMask::GetMask({"Actor"});

  // The probe reaches all three balls, so each shorter list below is the work of the mask or the
  // trigger setting alone. Egg is a trigger and still counts by default.
  EXPECT_EQ(OverlapNames({0, 0, 3}, 5.0f), (Names{"Ground", "Dinosaur", "Egg"}));
  EXPECT_EQ(OverlapNames({0, 0, 3}, 5.0f, actors), (Names{"Dinosaur", "Egg"}));
  EXPECT_EQ(OverlapNames({0, 0, 3}, 5.0f, actors, QueryTriggers::Ignore), Names{"Dinosaur"});
  EXPECT_EQ(OverlapNames({0, 0, 3}, 5.0f, LayerMask::Nothing()), Names{});

  EXPECT_EQ(RaycastName(along), "Ground");
  // A ball outside the mask does not block the ray: it passes through Ground, which it would meet
  // at distance 9, and stops at Dinosaur at 12.
  EXPECT_EQ(RaycastName(along, 100.0f, actors), "Dinosaur");
  EXPECT_EQ(RaycastName(along, 100.0f, LayerMask::Only(3)), "none");
  std::optional<RaycastHit> egged = Physics::Raycast(*world, Ray({0, 0, 10}, {0, 0, -1}), 100.0f, actors);
  ASSERT_TRUE(egged);
  EXPECT_EQ(egged->collider, egg);
  // From z = 10 the egg's surface is 3 away and Dinosaur's is 6. With triggers ignored the egg no
  // longer stops the ray, and the limit of 4.5 ends it before Dinosaur; a hit here would mean the
  // trigger was counted.
  EXPECT_FALSE(Physics::Raycast(*world, Ray({0, 0, 10}, {0, 0, -1}), 4.5f, actors, QueryTriggers::Ignore));
}

// For a ray meant to miss, `expected` is "none" and the distance and point are left unchecked.
struct RayCase {
  const char* name;
  Ray ray;
  float maxDistance;
  const char* expected;
  float distance;
  Vector3 point;
};

// Ball of radius 1 at (0,0,0); capsule standing at (5,0,0); box 2 × 2 × 2 at
// (0,0,5) turned 45° about y, so its corner points at -z, √2 from its centre.
TEST_F(PhysicsTest, RaycastReportsTheClosestShapeWithPointAndDistance) {
  Ball("Ball", {0, 0, 0}, 1.0f);
  Capsule("Capsule", {5, 0, 0});
  // Without the turn the box would show a flat face at z = 4; the corner at 5 - √2 = 3.585786 is
  // nearer, so the expected distance from z = 2 is 1.585786 and not 2.
  Crate("Box", {0, 0, 5}, {2, 2, 2})->GetTransform()->SetEulerAngles({0, 45, 0});
  // The ray at y = 1 only grazes the ball's top and still counts as a hit, at distance 5. A start
  // on the surface hits at distance 0, but a start inside a shape does not hit that shape: from
  // (0, 0.8, 0) the ray leaves the ball unnoticed and meets the capsule's side at x = 4.5. The
  // limit is inclusive, so 4.0 reaches the ball and 3.99 does not.
  const RayCase cases[] = {
      {"ball head on", Ray({-5, 0, 0}, {1, 0, 0}), 100.0f, "Ball", 4.0f, {-1, 0, 0}},
      {"ball nearer than the capsule behind it", Ray({-5, 1, 0}, {1, 0, 0}), 100.0f, "Ball", 5.0f, {0, 1, 0}},
      {"capsule side past the top of the ball", Ray({-5, 1.2f, 0}, {1, 0, 0}), 100.0f, "Capsule", 9.5f,
       {4.5f, 1.2f, 0}},
      {"capsule from straight above", Ray({5, 10, 0}, {0, -1, 0}), 100.0f, "Capsule", 8.0f, {5, 2, 0}},
      {"capsule from straight below", Ray({5, -3, 0}, {0, 1, 0}), 100.0f, "Capsule", 3.0f, {5, 0, 0}},
      {"starting on the ball's surface hits it at once", Ray({0, 0, -1}, {0, 0, 1}), 100.0f, "Ball", 0.0f,
       {0, 0, -1}},
      {"over the ball and the box", Ray({0, 1.5f, 0}, {0, 0, 1}), 100.0f, "none", 0.0f, {}},
      {"turned box corner, low", Ray({0, 0.5f, 2}, {0, 0, 1}), 100.0f, "Box", 1.585786f, {0, 0.5f, 3.585786f}},
      {"hit exactly at the limit counts", Ray({-5, 0, 0}, {1, 0, 0}), 4.0f, "Ball", 4.0f, {-1, 0, 0}},
      {"hit just beyond the limit does not", Ray({-5, 0, 0}, {1, 0, 0}), 3.99f, "none", 0.0f, {}},
      {"pointing away", Ray({-5, 0, 0}, {-1, 0, 0}), 100.0f, "none", 0.0f, {}},
      {"starting inside the ball finds the capsule", Ray({0, 0.8f, 0}, {1, 0, 0}), 100.0f, "Capsule", 4.5f,
       {4.5f, 0.8f, 0}},
  };
  for (const RayCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<RaycastHit> hit = Physics::Raycast(*world, c.ray, c.maxDistance);
    // A wrong name ends the test here, so past the next line `hit` holds a value and its numbers
    // belong to the expected shape.
    ASSERT_EQ(hit ? hit->collider->Name() : "none", c.expected);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_TRUE(ApproxEqual(hit->point, c.point)) << hit->point;
  }
}

TEST_F(PhysicsTest, EachWorldSeesOnlyItsOwnColliders) {
  Ball("Here", {0, 0, 0}, 1.0f);
  {
    // Create is given no world, and the object lands in the one made last: "There" is found in
    // `other` and not in the fixture's world.
    World other;
    SceneObject::Create("There")->AddComponent<SphereCollider>();
    ASSERT_EQ(Physics::OverlapSphere(other, {0, 0, 0}, 0.1f).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere(other, {0, 0, 0}, 0.1f)[0]->Name(), "There");
    EXPECT_EQ(OverlapNames({0, 0, 0}, 0.1f), Names{"Here"});
  }
  // Asked again once `other` is gone, since its end must not take this world's colliders with it.
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.1f), Names{"Here"});
}

// "First" is made last and moved to the front, so the order colliders came
// into play differs from the hierarchy's.
TEST_F(PhysicsTest, ATieGoesToTheFirstInHierarchyOrder) {
  Crate("Second", {0, 0, 0}, {2, 2, 2});
  SceneObject* holder = Place("Holder", {0, 0, 0});
  SceneObject* inner = SceneObject::Create("Inner", holder);
  inner->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  // All three boxes have their front face at z = -1, 4 from the ray's start, so only the hierarchy
  // can decide which one is reported.
  Crate("First", {0, 0, 0}, {2, 2, 2})->GetTransform()->SetSiblingIndex(0);
  EXPECT_EQ(RaycastName(Ray({0, 0, -5}, {0, 0, 1})), "First");
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.1f), (Names{"First", "Second", "Inner"}));
  // Holder has no collider and is never listed, but moving it carries Inner ahead of the other
  // two: the order is that of the whole tree, not of siblings alone.
  holder->GetTransform()->SetSiblingIndex(0);
  EXPECT_EQ(RaycastName(Ray({0, 0, -5}, {0, 0, 1})), "Inner");
  EXPECT_EQ(OverlapNames({0, 0, 0}, 0.1f), (Names{"Inner", "First", "Second"}));
}

// Radius and height follow the object's scale: a ball of radius 0.5 under a
// parent scaled (1, 3, 1) reaches 1.5; a capsule lying along x, scaled 2 on x,
// reaches 2 × 2 / 2 = 2 along its axis but only its radius of 0.5 across.
TEST_F(PhysicsTest, ShapesScaleTurnAndMoveWithTheirObject) {
  SceneObject* parent = Place("Parent", {10, 0, 0});
  parent->GetTransform()->SetLocalScale({1, 3, 1});
  SceneObject* ball = SceneObject::Create("Ball", parent);
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  SceneObject* lying = Place("Lying", {0, 0, 10});
  lying->GetTransform()->SetLocalScale({2, 1, 1});
  lying->AddComponent<CapsuleCollider>()->SetDirection(CapsuleDirection::X);

  // The largest scale, 3 on y, widens the ball in all directions, so it reaches x = 11.5. The
  // probe at 12.4 comes down to 11.4 and touches; the one at 12.6 stops at 11.6.
  EXPECT_EQ(OverlapNames({12.4f, 0, 0}, 1.0f), Names{"Ball"});
  EXPECT_EQ(OverlapNames({12.6f, 0, 0}, 1.0f), Names{});
  // The capsule ends at x = -2 and the probe reaches -1.9. Above it, the next probe comes down
  // only to y = 0.6, clear of the radius of 0.5.
  EXPECT_EQ(OverlapNames({-2.9f, 0, 10}, 1.0f), Names{"Lying"});
  EXPECT_EQ(OverlapNames({0, 1.6f, 10}, 1.0f), Names{});
  // Straight down onto the rounded end, 0.4 past the end of the segment at
  // x 1.5: the surface stands sqrt(0.5² - 0.4²) = 0.3 high there.
  std::optional<RaycastHit> onEnd = Physics::Raycast(*world, Ray({1.9f, 5, 10}, {0, -1, 0}), 100.0f);
  ASSERT_TRUE(onEnd);
  EXPECT_EQ(onEnd->collider->Name(), "Lying");
  EXPECT_NEAR(onEnd->distance, 4.7f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(*world, Ray({2.1f, 5, 10}, {0, -1, 0}), 100.0f));

  // Only the parent moves, yet the ball must leave its old place: world shapes follow the whole
  // chain of transforms.
  parent->GetTransform()->SetPosition({20, 0, 0});
  EXPECT_EQ(OverlapNames({12.4f, 0, 0}, 1.0f), Names{});
  lying->GetTransform()->SetEulerAngles({0, 90, 0});  // now along z
  EXPECT_EQ(OverlapNames({0, 0, 12.9f}, 1.0f), Names{"Lying"});
}

// Picking on the board: a camera 10 above tile (4, 4) looking straight down
// sees the unit standing there in the middle of the screen, and through a
// point off the unit the same ray reaches the ground.
TEST_F(PhysicsTest, ARayFromTheCameraPicksTheUnitOrTheGround) {
  // The screen size is static state and decides how pixels become rays, so it is set before the
  // first ScreenPointToRay and reset at the end for the tests that follow.
  Screen::SetSize(1920, 1080);
  SceneObject* eye = Place("Main Camera", {4, 10, 4});
  eye->GetTransform()->SetEulerAngles({90, 0, 0});
  Camera* camera = eye->AddComponent<Camera>();
  Ball("Unit", {4, 0.5f, 4}, 0.5f, LayerMask::kActor);
  Crate("Tile", {4, -0.5f, 4}, {1, 1, 1});
  const LayerMask actors = LayerMask::GetMask({"Actor"});

  const Ray centre = camera->ScreenPointToRay(Vector2{960, 540});
  std::optional<RaycastHit> hit = Physics::Raycast(*world, centre, 9999.0f, actors);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Name(), "Unit");
  EXPECT_NEAR(hit->distance, 8.7f, 1e-3f);  // from the near plane, 0.3 below the camera
  EXPECT_TRUE(ApproxEqual(hit->point, {4, 1, 4}, 1e-3f)) << hit->point;

  // The left edge at mid height slants the ray along x only, which is why z stays at 4 where it
  // meets the ground.
  const Ray offUnit = camera->ScreenPointToRay(Vector2{0, 540});
  EXPECT_FALSE(Physics::Raycast(*world, offUnit, 9999.0f, actors));
  float enter = 0.0f;
  // The plane is plain geometry without a collider or an edge, so the ray meets it far outside the
  // 1 × 1 tile.
  ASSERT_TRUE(Plane(Vector3::Up(), Vector3::Zero()).Raycast(offUnit, enter));
  EXPECT_NEAR(offUnit.GetPoint(enter).y, 0.0f, 1e-4f);
  EXPECT_NEAR(offUnit.GetPoint(enter).z, 4.0f, 1e-3f);
  Screen::Reset();
}

TEST_F(PhysicsTest, TemplatesCarryColliderFields) {
  std::optional<Template> loaded = Template::ParseText(R"({
    "name": "Dinosaur", "layer": 8,
    "components": [
      {"type": "CapsuleCollider", "fields": {"center": [0, 0.6, 0], "radius": 0.7, "height": 1.2,
                                             "direction": 2, "isTrigger": true}},
      {"type": "SphereCollider", "fields": {"radius": 0.25}},
      {"type": "BoxCollider", "fields": {"size": [1, 0.2, 3]}}]})", "Tests/Dinosaur.json");
  ASSERT_TRUE(loaded);
  SceneObject* made = loaded->Instantiate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Layer(), LayerMask::kActor);
  auto* capsule = made->GetComponent<CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_TRUE(ApproxEqual(capsule->Center(), {0, 0.6f, 0}));
  EXPECT_FLOAT_EQ(capsule->Radius(), 0.7f);
  EXPECT_FLOAT_EQ(capsule->Height(), 1.2f);
  EXPECT_EQ(capsule->Direction(), CapsuleDirection::Z);
  EXPECT_TRUE(capsule->IsTrigger());
  EXPECT_FLOAT_EQ(made->GetComponent<SphereCollider>()->Radius(), 0.25f);
  EXPECT_TRUE(ApproxEqual(made->GetComponent<BoxCollider>()->Size(), {1, 0.2f, 3}));
  // Asked for the base type, the search starts at the object itself and gives the first collider
  // in the template's list.
  EXPECT_EQ(made->GetComponentInChildren<Collider>(), capsule);
}

} // namespace
