// Camera maths against points whose projection is known by hand.
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Screen.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

// The literals below rest on a 1920 by 1080 screen: centre (960, 540), aspect 16:9. Screen is
// static state, so without the Reset a size set here or changed by a test would leak into the next
// one.
class CameraTest : public WorldFixture {
protected:
  CameraTest() { Screen::SetSize(1920, 1080); }
  ~CameraTest() override { Screen::Reset(); }

  // Angles are degrees as pitch, yaw, roll: {90, 0, 0} looks straight down. Each camera gets the
  // same object name and no tag, so the test of Main tells its two apart by depth and tag alone.
  Camera* MakeCamera(Vector3 position, Vector3 euler, float fov = 60.0f) {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetEulerAngles(euler);
    auto* camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(fov);
    return camera;
  }
};

// With a 90° field of view the top edge is as high as it is far, and the
// right edge as far out as the aspect ratio says.
struct ProjectionCase {
  const char* name;
  Vector3 world;
  Vector3 screen;
};

TEST_F(CameraTest, ProjectsKnownPointsOfAStraightAheadCamera) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, 90.0f);
  const float aspect = 1920.0f / 1080.0f;
  // At 90 degrees the visible half height at depth z is z, and the half width is z * aspect. For
  // {-aspect, 0, 2} that gives -aspect / (2 * aspect) = -0.5, and (-0.5 + 1) / 2 * 1920 = 480.
  // Screen z keeps the signed depth, which is what tells a point behind the camera from one in
  // front.
  const ProjectionCase cases[] = {
      {"straight ahead is the centre", {0, 0, 10}, {960, 540, 10}},
      {"as high as far is the top edge", {0, 4, 4}, {960, 1080, 4}},
      {"as low as far is the bottom edge", {0, -4, 4}, {960, 0, 4}},
      {"right by the aspect is the right edge", {aspect * 5, 0, 5}, {1920, 540, 5}},
      {"halfway left is a quarter across", {-aspect, 0, 2}, {480, 540, 2}},
      {"behind the camera has negative depth", {0, 0, -3}, {960, 540, -3}},
  };
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(ApproxEqual(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f)) << camera->WorldToScreenPoint(c.world);
  }
}

TEST_F(CameraTest, ATurnedAndMovedCameraSeesItsTargetInTheCentre) {
  // Above and behind the board, pitched down onto the middle tile (4, 0, 4).
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  camera->GetTransform()->SetPosition({4, 6, -2});
  // The position has to be set first, as LookAt aims from where the object stands. The target is
  // then offset by (0, -6, 6) along the forward axis, so its depth is its distance, sqrt(36 + 36).
  camera->GetTransform()->LookAt({4, 0, 4});
  Vector3 screen = camera->WorldToScreenPoint({4, 0, 4});
  EXPECT_TRUE(ApproxEqual(screen, {960, 540, std::sqrt(72.0f)}, 1e-2f)) << screen;
  // A tile to the right of the target lands right of the centre.
  EXPECT_GT(camera->WorldToScreenPoint({5, 0, 4}).x, 960.0f);
  // A farther tile is higher on the screen.
  EXPECT_GT(camera->WorldToScreenPoint({4, 0, 6}).y, 540.0f);
}

TEST_F(CameraTest, TheRayThroughTheCentreGoesAlongForwardFromTheNearPlane) {
  Camera* camera = MakeCamera({1, 2, 3}, {30, 45, 0});
  Vector3 forward = camera->GetTransform()->Forward();
  for (Ray ray : {camera->ScreenPointToRay(Vector2{960, 540}), camera->ViewportPointToRay({0.5f, 0.5f})}) {
    EXPECT_TRUE(ApproxEqual(ray.direction, forward)) << ray;
    // The origin lies on the near plane, not at the camera's position, so distances along the ray
    // count from there.
    EXPECT_TRUE(ApproxEqual(ray.origin, Vector3{1, 2, 3} + forward * camera->NearClipPlane())) << ray;
  }
}

TEST_F(CameraTest, TheRayThroughACornerLeansByHalfTheFieldOfView) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0}, 60.0f);
  Ray top = camera->ViewportPointToRay({0.5f, 1.0f});
  EXPECT_NEAR(Vector3::Angle(top.direction, Vector3::Forward()), 30.0f, 1e-3f);
  EXPECT_GT(top.direction.y, 0.0f);
  Ray left = camera->ViewportPointToRay({0.0f, 0.5f});
  // The field of view is vertical, and the aspect scales its tangent, not the angle: tan(30) * 16
  // / 9 is about 1.026, or 45.7 degrees, where scaling the angle would give 53.3.
  float halfWidth = std::atan(std::tan(30.0f * Mathf::kDeg2Rad) * 1920.0f / 1080.0f) * Mathf::kRad2Deg;
  EXPECT_NEAR(Vector3::Angle(left.direction, Vector3::Forward()), halfWidth, 1e-3f);
  EXPECT_LT(left.direction.x, 0.0f);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughRaysAndDepths) {
  Camera* camera = MakeCamera({3, 5, -6}, {35, 20, 0}, 50.0f);
  const Vector3 points[] = {{4, 0, 4}, {0, 0, 0}, {8, 0, 8}, {2.5f, 1.5f, 3}};
  for (Vector3 p : points) {
    SCOPED_TRACE(::testing::Message() << "point " << p);
    Vector3 screen = camera->WorldToScreenPoint(p);
    // Screen z is the depth that picks one point on the ray, so the projected point goes back in
    // unchanged.
    EXPECT_TRUE(ApproxEqual(camera->ScreenToWorldPoint(screen), p, 1e-3f)) << camera->ScreenToWorldPoint(screen);
    Ray ray = camera->ScreenPointToRay(screen);
    Vector3 toPoint = p - ray.origin;
    EXPECT_NEAR(Vector3::Angle(ray.direction, toPoint), 0.0f, 0.05f) << "the ray misses the point it came from";
  }
}

TEST_F(CameraTest, ProjectionPutsTheNearPlaneAtMinusOneAndTheFarPlaneAtOne) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  camera->SetNearClipPlane(0.5f);
  camera->SetFarClipPlane(200.0f);
  Matrix4x4 projection = camera->ProjectionMatrix();
  EXPECT_NEAR(projection.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-4f);
  EXPECT_NEAR(projection.MultiplyPoint({0, 0, 200.0f}).z, 1.0f, 1e-3f);
  // Depth is not linear: with planes at 0.5 and 200 it is about 1.005 - 1.0025 / z, which gives
  // 0.905 at 10 and 0.955 at 20.
  EXPECT_LT(projection.MultiplyPoint({0, 0, 10}).z, projection.MultiplyPoint({0, 0, 20}).z) << "farther must be deeper";
}

TEST_F(CameraTest, AnOrthographicCameraCastsParallelRays) {
  Camera* camera = MakeCamera({0, 10, 0}, {90, 0, 0});
  camera->SetOrthographic(true);
  // The size is half the visible height, so the corner lies 4 up and 4 * 16 / 9, about 7.11, to
  // the right. The ray starts on the near plane, but viewport depth counts from the camera itself:
  // 10 - 0 = 10.
  camera->SetOrthographicSize(4.0f);
  Ray corner = camera->ViewportPointToRay({1.0f, 1.0f});
  EXPECT_TRUE(ApproxEqual(corner.direction, Vector3::Down())) << corner;
  // Looking down with yaw 0, screen up is world +z and screen right is +x.
  float aspect = 1920.0f / 1080.0f;
  EXPECT_TRUE(ApproxEqual(corner.origin, {4 * aspect, 10 - camera->NearClipPlane(), 4}, 1e-3f)) << corner;
  EXPECT_TRUE(ApproxEqual(camera->WorldToViewportPoint({4 * aspect, 0, 4}), {1, 1, 10}, 1e-3f));
}

TEST_F(CameraTest, AViewportRectangleMovesTheScreenPoints) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // The rectangle is in fractions of the screen: x 0.5 and width 0.5 give pixels 960 to 1920, with
  // their middle at 960 + 480 = 1440. Screen points stay in whole-screen pixels, not relative to
  // the rectangle.
  camera->SetViewportRect({0.5f, 0, 0.5f, 1});
  EXPECT_EQ(camera->PixelRect(), (Rect{960, 0, 960, 1080}));
  EXPECT_NEAR(camera->Aspect(), 960.0f / 1080.0f, 1e-5f);
  EXPECT_TRUE(ApproxEqual(camera->WorldToScreenPoint({0, 0, 5}), {1440, 540, 5}, 1e-2f));
  EXPECT_TRUE(ApproxEqual(camera->ScreenPointToRay(Vector2{1440, 540}).direction, Vector3::Forward()));
}

TEST_F(CameraTest, AResizedScreenChangesTheAspectButNotTheCentre) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // The size changes after the camera was made, so an aspect cached at creation would fail here.
  Screen::SetSize(800, 800);
  EXPECT_FLOAT_EQ(camera->Aspect(), 1.0f);
  EXPECT_TRUE(ApproxEqual(camera->WorldToScreenPoint({0, 0, 7}), {400, 400, 7}, 1e-2f));
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstDrawn) {
  EXPECT_EQ(Camera::Main(), nullptr);
  // The camera drawn later is created first, so picking by order of creation would not pass.
  Camera* late = MakeCamera({0, 0, 0}, {0, 0, 0});
  late->SetDepth(5);
  Camera* early = MakeCamera({0, 0, 0}, {0, 0, 0});
  early->SetDepth(-1);
  EXPECT_EQ(Camera::Main(), early) << "untagged: the one drawn first";
  late->Owner()->SetTag(Camera::kMainCameraTag);
  EXPECT_EQ(Camera::Main(), late);
  late->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), early) << "a disabled camera is not the main one";
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{early}));
  late->SetEnabled(true);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{early, late})) << "drawn by depth";
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(camera->DrawsLayer(0));
  EXPECT_TRUE(camera->DrawsLayer(31));
  camera->SetCullingMask(1 << 5);
  EXPECT_TRUE(camera->DrawsLayer(5));
  EXPECT_FALSE(camera->DrawsLayer(0));
  // Bits run from 0 to 31. Shifting a 32-bit value by 32 is undefined in C++, so such a layer must
  // be ruled out before any shift.
  EXPECT_FALSE(camera->DrawsLayer(32));
}

} // namespace
