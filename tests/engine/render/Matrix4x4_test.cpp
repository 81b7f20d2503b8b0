/*
 * Checks how matrices are built, multiplied and inverted against results known another way: a
 * Transform's own placement, the identity, and a turn worked out by hand. The tests share no
 * state, and the one that needs a scene object declares its own World before creating it.
 */
#include "engine/render/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace ZarvoTest;

namespace {

TEST(Matrix4x4, TrsPlacesPointsLikeATransform) {
  World world;
  SceneObject* object = SceneObject::Create("Part");
  Transform* t = object->GetTransform();
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalEulerAngles({20, 70, -10});
  t->SetLocalScale({2, 0.5f, 3});
  Matrix4x4 m = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{-0.5f, 0.5f, 0.25f}}) {
    EXPECT_TRUE(ApproxEqual(m.MultiplyPoint3x4(p), t->TransformPoint(p))) << p;
  }
}

TEST(Matrix4x4, InverseUndoesPlacementAndProjection) {
  const Matrix4x4 matrices[] = {
      Matrix4x4::TRS({1, -2, 5}, Quaternion::Euler(10, 200, 30), {1, 2, 3}),
      Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Matrix4x4::Orthographic(-4, 4, -3, 3, 0.1f, 50),
  };
  for (const Matrix4x4& m : matrices) {
    EXPECT_TRUE(ApproxEqual(m * m.Inverse(), Matrix4x4::Identity(), 1e-3f)) << m * m.Inverse();
  }
}

TEST(Matrix4x4, ASingularMatrixInvertsToZero) {
  // A y scale of 0 makes the determinant 1 * 0 * 1 = 0, so no inverse exists. Callers get all
  // zeros, not the infinities that dividing by it would give.
  Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
  Matrix4x4 zero;
  zero.m.fill(0);
  EXPECT_TRUE(ApproxEqual(flat.Inverse(), zero));
}

TEST(Matrix4x4, ProductAppliesTheRightMatrixFirst) {
  Matrix4x4 moveThenTurn = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Translate({0, 0, 1});
  // Moved to (0, 0, 1) first, then turned by yaw 90 onto +x.
  EXPECT_TRUE(ApproxEqual(moveThenTurn.MultiplyPoint3x4({0, 0, 0}), {1, 0, 0}));
}

} // namespace
