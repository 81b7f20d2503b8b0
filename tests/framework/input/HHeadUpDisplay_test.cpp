// Head-up displays following their targets through the engine's camera
// model, in the world and over the screen; their groups' distance fade; and
// the manager that makes groups and builds displays from templates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/asset/HAssetManager.h"
#include "framework/event/HEventHandler.h"
#include "framework/input/HHeadUpDisplay.h"
#include "framework/input/HHeadUpDisplayCanvas.h"
#include "framework/input/HHeadUpDisplayManager.h"
#include "framework/object/HFrameworkTypes.h"
#include "support/FrameworkFixture.h"
#include "support/TempFolder.h"

using namespace Corvel;
using namespace Halvorn;
using namespace ZarvoTest;

namespace {

// Compares axis by axis within a thousandth, since these positions come out of float arithmetic.
// The text names the check when it fails.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// A main camera, a screen-space canvas, and a dinosaur to follow.
class HHeadUpDisplayTest : public FrameworkFixture {
protected:
  HHeadUpDisplayTest() {
    // Screen is used through static calls, so a state set by one test would otherwise carry over
    // into the next.
    Screen::Reset();
    RegisterFrameworkTypes();
    SceneObject* eye = SceneObject::Create("Main Camera");
    // The tag makes this the main camera, the one a group falls back on when it is given none.
    eye->SetTag(Camera::kMainCameraTag);
    camera = eye->AddComponent<Camera>();
    RectTransform* rect = RectTransform::Create("HudCanvas");
    canvas = rect->Owner()->AddComponent<Canvas>();
    rect->Owner()->AddComponent<CanvasScaler>();
    // A plain object outside the canvas: displays only read its position and are never its
    // children.
    target = SceneObject::Create("Dinosaur")->GetTransform();
  }

  // The group is a component on the canvas's own object, so displays that join it without another
  // parent end up directly under the canvas. A null camera is allowed.
  HHeadUpDisplayCanvas* MakeGroup(eHudType type, Camera* seenBy) {
    auto* group = canvas->Owner()->AddComponent<HHeadUpDisplayCanvas>();
    group->Initialize(type, canvas, seenBy);
    return group;
  }
  // Initialize links the display to its group and target and sets its parent, here the group's
  // object because the last argument is null. AddHud puts it on the group's list. A null target
  // gives a display that stays where a test puts it.
  HHeadUpDisplay* MakeHud(HHeadUpDisplayCanvas* group, float offset, Transform* follows) {
    auto* hud = RectTransform::Create("Hud")->Owner()->AddComponent<HHeadUpDisplay>();
    hud->SetOffsetYPos(offset);
    hud->Initialize(group, follows, nullptr);
    group->AddHud(hud);
    return hud;
  }
  // Angles are in degrees: x tilts the camera down, y turns it around the vertical axis.
  void PlaceCamera(Vector3 position, Vector3 euler) {
    camera->GetTransform()->SetPosition(position);
    camera->GetTransform()->SetEulerAngles(euler);
  }

  Camera* camera = nullptr;
  Canvas* canvas = nullptr;
  Transform* target = nullptr;
};

// ----- placement

TEST_F(HHeadUpDisplayTest, AWorldDisplayFloatsAboveItsTargetEveryFrame) {
  // The offset of 2 is added to the target's height: {1, 0, 2} gives {1, 2, 2}, and later 0.5 + 2
  // gives 2.5. Each frame starts from the target again, so the offset does not build up.
  HHeadUpDisplay* hud = MakeHud(MakeGroup(eHudType::World3D, camera), 2.0f, target);
  target->SetPosition({1, 0, 2});
  Step();
  ExpectNear(hud->Position(), {1, 2, 2}, "first frame");
  target->SetPosition({4, 0.5f, -3});
  Step();
  ExpectNear(hud->Position(), {4, 2.5f, -3}, "after the target moved");
}

TEST_F(HHeadUpDisplayTest, AWorldDisplayTurnsByItsBillboardType) {
  // The camera is both tilted by 30 and turned by 45 degrees, so that the two billboard types give
  // different rotations.
  PlaceCamera({0, 8, -8}, {30, 45, 0});
  HHeadUpDisplay* hud = MakeHud(MakeGroup(eHudType::World3D, camera), 1.0f, target);
  hud->SetBillboard_type(eHudBillboardType::CameraLook);
  Step();
  // Compared by the angle between them, because rotations that are equal in effect can differ
  // slightly in their components.
  EXPECT_LT(Quaternion::Angle(hud->Rotation(), camera->GetTransform()->Rotation()), 0.01f);

  hud->SetBillboard_type(eHudBillboardType::RotationY);
  Step();
  // Only the turn of 45 degrees is taken over; the tilt of 30 is dropped and the display stays
  // vertical.
  EXPECT_LT(Quaternion::Angle(hud->Rotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
  ExpectNear(hud->UpDirection(), Vector3::Up(), "upright while the camera looks down");
}

TEST_F(HHeadUpDisplayTest, AnOverlayDisplaySitsOnItsTargetsScreenPoint) {
  PlaceCamera({0, 5, -10}, {20, 0, 0});
  HHeadUpDisplay* hud = MakeHud(MakeGroup(eHudType::Overlay2D, camera), 1.5f, target);
  // Scale and rotation are set to odd values first, so the last two checks prove that an overlay
  // display resets both.
  hud->GetTransform()->SetLocalScale({3, 3, 3});
  hud->SetLocalRotation(Quaternion::Euler(0, 0, 40));
  target->SetPosition({2, 0, 3});
  Step();
  // The offset is applied in the world, before projection: {2, 0, 3} becomes {2, 1.5, 3}. Added
  // after projection it would be a distance on the screen instead.
  const Vector3 expected = camera->WorldToScreenPoint({2, 1.5f, 3});
  ExpectNear(hud->Position(), expected, "screen point");
  // The z of a screen point is its depth, and a positive one confirms that the target is in front
  // of the camera.
  EXPECT_GT(expected.z, 0.0f);
  EXPECT_EQ(hud->LocalRotation(), Quaternion::Identity());
  EXPECT_EQ(hud->GetTransform()->LocalScale(), Vector3::One());
}

TEST_F(HHeadUpDisplayTest, AnOverlayDisplayOfATargetBehindTheCameraGoesOffScreen) {
  HHeadUpDisplay* hud = MakeHud(MakeGroup(eHudType::Overlay2D, camera), 0.0f, target);
  // The camera was not moved and looks along positive z, so a target at z = -6 lies behind it.
  target->SetPosition({0, 1, -6});
  Step();
  const Vector3 screen = camera->WorldToScreenPoint({0, 1, -6});
  ASSERT_LT(screen.z, 0.0f);
  // A point behind the camera still projects to screen coordinates, and the display would appear
  // there for a target that cannot be seen. Only x is replaced; y keeps its projected value.
  EXPECT_EQ(hud->Position().x, HHeadUpDisplay::kBehindCameraX);
  EXPECT_NEAR(hud->Position().y, screen.y, 1e-3f);
}

TEST_F(HHeadUpDisplayTest, AGroupWithoutACameraTakesTheMainOne) {
  // Null is a valid camera here. After the first frame the group holds the one that carries the
  // main camera tag.
  HHeadUpDisplayCanvas* group = MakeGroup(eHudType::World3D, nullptr);
  MakeHud(group, 1.0f, target);
  Step();
  EXPECT_EQ(group->Camera(), camera);
}

TEST_F(HHeadUpDisplayTest, WithoutATargetOrAGroupADisplayStaysPut) {
  // Never initialized, so it has no group and reports the type None. The idle display below has a
  // group but no target; the frame has to pass over both without moving them.
  HHeadUpDisplay* loose = RectTransform::Create("Loose")->Owner()->AddComponent<HHeadUpDisplay>();
  loose->SetPosition(Vector3(5, 5, 5));
  HHeadUpDisplay* idle = MakeHud(MakeGroup(eHudType::World3D, camera), 1.0f, nullptr);
  idle->SetPosition(Vector3(7, 7, 7));
  Step();
  EXPECT_EQ(loose->HudType(), eHudType::None);
  EXPECT_EQ(loose->Position(), Vector3(5, 5, 5));
  EXPECT_EQ(idle->Position(), Vector3(7, 7, 7));
}

// ----- the distance fade

TEST_F(HHeadUpDisplayTest, DisplaysFadeInOverTwoUnitsBeyondTheFadeDistance) {
  HHeadUpDisplayCanvas* group = MakeGroup(eHudType::World3D, camera);
  group->SetFadeDistance(5);
  HHeadUpDisplay* hud = MakeHud(group, 0.0f, nullptr);  // no target: it stays where it is put
  struct Case {
    float distance;
    bool active;
    float alpha;
  };
  // Alpha is (distance - 5) / 2, held between 0 and 1: 6 gives 0.5, 5.5 gives 0.25, and 7.5 would
  // give 1.25 but stops at 1. At 5 or less the object is switched off. Hidden and visible cases
  // alternate, so the group must go on measuring displays it has hidden.
  const Case cases[] = {{6, true, 0.5f}, {4, false, 0.0f}, {7.5f, true, 1.0f}, {5, false, 0.0f}, {5.5f, true, 0.25f}};
  for (const Case& c : cases) {
    hud->SetPosition(Vector3(0, 0, c.distance));
    Step();
    EXPECT_EQ(hud->Owner()->ActiveSelf(), c.active) << c.distance;
    // An assertion, because the next line dereferences the component.
    ASSERT_NE(hud->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(hud->GetComponent<CanvasGroup>()->Alpha(), c.alpha) << c.distance;
  }
  // Five frames of fading, one component: the group reuses the CanvasGroup it finds instead of
  // adding another each time.
  EXPECT_EQ(hud->GetComponents<CanvasGroup>().size(), 1u);
}

// The group fades before its displays place themselves (it is their
// parent), so a display shown again follows its target in the same frame.
TEST_F(HHeadUpDisplayTest, AHiddenDisplayStopsFollowingUntilTheCameraMovesAway) {
  PlaceCamera({0, 0, -10}, {0, 0, 0});
  HHeadUpDisplayCanvas* group = MakeGroup(eHudType::World3D, camera);
  group->SetFadeDistance(5);
  HHeadUpDisplay* hud = MakeHud(group, 0.0f, target);
  target->SetPosition({0, 0, 3});
  Step();
  ASSERT_TRUE(hud->Owner()->ActiveSelf());
  // The display stands at z = 3, now only 3 units from the camera and inside the fade distance of
  // 5, so it is switched off.
  PlaceCamera({0, 0, 0}, {0, 0, 0});
  Step();
  EXPECT_FALSE(hud->Owner()->ActiveSelf());
  // The target is 20 units away now, but distance is measured to the display, which still stands
  // at 3. Moving the target alone therefore does not bring it back.
  target->SetPosition({0, 0, 20});
  Step();
  EXPECT_FALSE(hud->Owner()->ActiveSelf());
  ExpectNear(hud->Position(), {0, 0, 3}, "left where it was hidden");
  // From z = -10 the display at 3 is 13 units away, so it is switched on and moves to 20 within
  // this one step.
  PlaceCamera({0, 0, -10}, {0, 0, 0});
  Step();
  EXPECT_TRUE(hud->Owner()->ActiveSelf());
  ExpectNear(hud->Position(), {0, 0, 20}, "following again");
}

TEST_F(HHeadUpDisplayTest, NoFadeWithoutAFadeDistance) {
  HHeadUpDisplay* hud = MakeHud(MakeGroup(eHudType::World3D, camera), 0.0f, nullptr);
  // One unit from the camera would be well inside a fade distance of 5, but this group was never
  // given one. It neither hides the display nor adds a CanvasGroup.
  hud->SetPosition(Vector3(0, 0, 1));
  Step();
  EXPECT_TRUE(hud->Owner()->ActiveSelf());
  EXPECT_EQ(hud->GetComponent<CanvasGroup>(), nullptr);
}

// ----- joining and leaving a group

TEST_F(HHeadUpDisplayTest, InitializeJoinsTheGroupKeepsTheWorldPlacementAndAnnouncesTheDisplay) {
  HHeadUpDisplayCanvas* group = MakeGroup(eHudType::Overlay2D, camera);
  // A child of the canvas, used below as an explicit parent in place of the group's own object.
  SceneObject* bars = RectTransform::Create("Bars", canvas->Owner())->Owner();
  auto* underGroup = RectTransform::Create("A")->Owner()->AddComponent<HHeadUpDisplay>();
  auto* underBars = RectTransform::Create("B")->Owner()->AddComponent<HHeadUpDisplay>();
  // Set before joining, so that the check further down can tell whether the change of parent moved
  // the display in the world.
  underGroup->SetPosition(Vector3(300, 200, 0));
  std::vector<std::string> heard;
  // The event fires inside Initialize, so listeners must be registered before it. It is raised on
  // the display component and not on the object that owns it, which the second listener checks.
  HEventHandler::RegisterEvent(underGroup, HHeadUpDisplay::kInitializedEvent,
                               HEventCallback::Of<>([&] { heard.push_back("display"); }));
  HEventHandler::RegisterEvent(underGroup->Owner(), HHeadUpDisplay::kInitializedEvent,
                               HEventCallback::Of<>([&] { heard.push_back("its object"); }));

  // With no parent given, the display goes under the group's object; the next call names one and
  // goes there instead.
  underGroup->Initialize(group, target, nullptr);
  underBars->Initialize(group, target, bars->GetTransform());
  EXPECT_EQ(underGroup->Owner()->Parent(), canvas->Owner());
  EXPECT_EQ(underBars->Owner()->Parent(), bars);
  ExpectNear(underGroup->Position(), {300, 200, 0}, "kept in place");
  EXPECT_EQ(underGroup->HudCanvas(), group);
  EXPECT_EQ(underGroup->TargetTM(), target);
  EXPECT_EQ(underGroup->HudType(), eHudType::Overlay2D);
  // One entry only: neither the owning object nor the initialization of the other display reaches
  // these listeners.
  EXPECT_EQ(heard, std::vector<std::string>{"display"});
}

TEST_F(HHeadUpDisplayTest, AGroupListsItsDisplaysAndDestroysThoseItDrops) {
  HHeadUpDisplayCanvas* group = MakeGroup(eHudType::World3D, camera);
  HHeadUpDisplay* a = MakeHud(group, 0, target);
  HHeadUpDisplay* b = MakeHud(group, 0, target);
  HHeadUpDisplay* c = MakeHud(group, 0, target);
  // Adding null returns null and leaves no empty slot in the list, or b would not be at index 1.
  // Indices outside the list give null, negative ones included.
  EXPECT_EQ(group->AddHud(nullptr), nullptr);
  EXPECT_FALSE(group->RemoveHud(nullptr));
  EXPECT_EQ(group->GetHud(1), b);
  EXPECT_EQ(group->GetHud(3), nullptr);
  EXPECT_EQ(group->GetHud(-1), nullptr);

  // A Ref turns empty once its object is destroyed, which a raw pointer could not show.
  Ref<SceneObject> gone(a->Owner());
  a->Destroy();  // leaves its group on the way
  // The list closes up at once, so b moves from index 1 to 0 without waiting for a step.
  EXPECT_EQ(group->GetHud(0), b);
  EXPECT_TRUE(group->RemoveHud(b));
  EXPECT_EQ(group->GetHud(0), c);
  // b has already left the group, yet its object can still be reached: the actual destruction
  // happens in the step below, where all three references become empty.
  Ref<SceneObject> bObject(b->Owner());
  Ref<SceneObject> cObject(c->Owner());
  group->ClearHud();
  EXPECT_TRUE(group->Huds().empty());
  Step();
  EXPECT_FALSE(gone);
  EXPECT_FALSE(bObject);
  EXPECT_FALSE(cObject);
}

// ----- the manager

class HHeadUpDisplayManagerTest : public HHeadUpDisplayTest {
protected:
  HHeadUpDisplayManagerTest() {
    // Root folder and default asset type are shared static settings. They send template loading to
    // the temporary folder, and the destructor has to put them back for later tests.
    Resources::SetRoot(folder.Path());
    HAssetManager::SetDefaultAssetType(eAssetType::CorvelResources);
    // The fields set an offset of 2 and billboard type 1, which a later test reads back as
    // RotationY.
    folder.Write("10. Hud/HpBar.json", R"({"name": "HpBar", "components": [{"type": "RectTransform"},
      {"type": "HHeadUpDisplay", "fields": {"_offsetYPos": 2, "_billboardType": 1}}]})");
    // A valid template without a display component, for the case where loading works but MakeHud
    // still has nothing to return.
    folder.Write("10. Hud/Plain.json", R"({"name": "Plain", "components": [{"type": "RectTransform"}]})");
  }
  // This body runs before the members are destroyed, so the root no longer points at the temporary
  // folder when that goes away.
  ~HHeadUpDisplayManagerTest() override {
    HAssetManager::SetDefaultAssetType(eAssetType::AddressableAsset);
    Resources::SetRoot({});
  }

  // The prefix goes in front of the template names, so "HpBar" is looked up as "10. Hud/HpBar".
  HHeadUpDisplayManager* MakeManager() {
    auto* manager = SceneObject::Create("Huds")->AddComponent<HHeadUpDisplayManager>();
    manager->SetTemplatePrefix("10. Hud/");
    return manager;
  }

  // Runs frames until the task completes, five at most, so that a stuck load fails the test
  // instead of hanging it. Returns null both for an unfinished task and for a null result; the
  // expectation tells them apart.
  template <class T>
  T* Finish(const Task<Ref<T>>& task) {
    for (int i = 0; i < 5 && !task.IsDone(); ++i) Step();
    EXPECT_TRUE(task.IsDone());
    return task.IsDone() ? task.Result().Get() : nullptr;
  }

  TempFolder folder;
};

TEST_F(HHeadUpDisplayManagerTest, MakesAnOverlayAndAWorldGroupOnTheScenesCanvas) {
  HHeadUpDisplayManager* manager = MakeManager();
  // No step has run yet: the manager finds the canvas and makes its groups as soon as the
  // component is added.
  EXPECT_EQ(manager->DefaultCanvas(), canvas);
  EXPECT_EQ(manager->DamageFontCanvas(), canvas);
  ASSERT_EQ(manager->HudCanvas().size(), 2u);
  HHeadUpDisplayCanvas* overlay = manager->GetHudCanvas(0);
  HHeadUpDisplayCanvas* inWorld = manager->GetHudCanvas(1);
  // The order is fixed, overlay at 0 and world at 1, and the overlay group is also the default.
  ASSERT_TRUE(overlay && inWorld);
  EXPECT_EQ(manager->DefaultHudCanvas(), overlay);
  EXPECT_EQ(overlay->HudType(), eHudType::Overlay2D);
  EXPECT_EQ(inWorld->HudType(), eHudType::World3D);
  for (HHeadUpDisplayCanvas* group : {overlay, inWorld}) {
    EXPECT_EQ(group->Owner(), canvas->Owner());
    EXPECT_EQ(group->Canvas(), canvas);
    EXPECT_EQ(group->Camera(), camera);
  }
  // An index past the end or a type without a group gives null, and adding a null group is
  // refused.
  EXPECT_EQ(manager->GetHudCanvas(2), nullptr);
  EXPECT_EQ(manager->GetHudCanvas(eHudType::World3D), inWorld);
  EXPECT_EQ(manager->GetHudCanvas(eHudType::None), nullptr);
  EXPECT_FALSE(manager->AddHudCanvas(nullptr));
}

TEST_F(HHeadUpDisplayManagerTest, WithoutACanvasItMakesNoGroup) {
  // Must come before the manager is made, because the search happens at that moment and passes
  // over an inactive canvas.
  canvas->Owner()->SetActive(false);
  HHeadUpDisplayManager* manager = MakeManager();
  EXPECT_EQ(manager->DefaultCanvas(), nullptr);
  EXPECT_TRUE(manager->HudCanvas().empty());
  EXPECT_EQ(manager->DefaultHudCanvas(), nullptr);
}

TEST_F(HHeadUpDisplayManagerTest, MakeHudBuildsTheTemplateIntoTheGroupOfItsType) {
  HHeadUpDisplayManager* manager = MakeManager();
  target->SetPosition({3, 0, 4});
  // The type picks the group that the new display joins, and the null parent puts it under the
  // canvas.
  auto task = manager->MakeHud(eHudType::World3D, "HpBar", target, nullptr);
  HHeadUpDisplay* hud = Finish(task);
  ASSERT_NE(hud, nullptr);
  HHeadUpDisplayCanvas* inWorld = manager->GetHudCanvas(eHudType::World3D);
  EXPECT_EQ(hud->HudCanvas(), inWorld);
  EXPECT_EQ(inWorld->GetHud(0), hud);
  EXPECT_EQ(hud->TargetTM(), target);
  EXPECT_EQ(hud->Owner()->Parent(), canvas->Owner());
  EXPECT_EQ(hud->Billboard_type(), eHudBillboardType::RotationY);
  // The finished task hands over a display that is linked but perhaps not yet placed; this frame
  // moves it to {3, 0 + 2, 4}.
  Step();
  ExpectNear(hud->Position(), {3, 2, 4}, "above the target");
}

TEST_F(HHeadUpDisplayManagerTest, MakeHudYieldsNullForAMissingTemplateOrOneWithoutADisplay) {
  HHeadUpDisplayManager* manager = MakeManager();
  // No file exists under this name, and the failure arrives as a null result of a finished task
  // rather than as an exception.
  EXPECT_EQ(Finish(manager->MakeHud(eHudType::Overlay2D, "Nothing", target, nullptr)), nullptr);
  EXPECT_EQ(Finish(manager->MakeHud(eHudType::Overlay2D, "Plain", target, nullptr)), nullptr);
  EXPECT_NE(world->Find("Plain"), nullptr);  // the instance stays in the scene
  // Neither failed call may leave an entry in the group's list.
  EXPECT_TRUE(manager->GetHudCanvas(eHudType::Overlay2D)->Huds().empty());
}

} // namespace
