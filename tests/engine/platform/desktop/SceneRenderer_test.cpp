// The shadow map of the 3D pass is drawn again only when a caster moved, and
// then only under it: a board of boxes in a real offscreen window, with one
// box that turns and moves like a dinosaur.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/SceneObject.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/desktop/DesktopRenderer.h"
#include "engine/platform/desktop/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/OffscreenShot.h"
#include "support/WorldFixture.h"

using namespace Corvel;
using namespace Corvel::Desktop;

namespace {

// These tests run frames of a small lit board through a real app and read two counters of the 3D
// renderer, ShadowMapDraws and LastShadowTexels, to tell a reused shadow map from a patched or a
// whole one. Each test first runs a Frame, which pays for the whole first drawing, then changes
// something and runs another to see what that cost. The last test goes further and compares the
// pixels of a patched map with those of a new renderer.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Texels in the whole square map. LastShadowTexels equal to this means a full drawing, and a
// smaller number means a patch.
constexpr int kWholeMap = SceneRenderer::kShadowMapSize * SceneRenderer::kShadowMapSize;

DesktopOptions SmallWindow() { return ZarvoTest::OffscreenWindowOptions(kWidth, kHeight); }

class SceneRendererTest : public ZarvoTest::WorldFixture {
protected:
  SceneRendererTest() : app(SmallWindow()) {
    // ASSERT macros cannot be used in a constructor, so the result is kept here and each test
    // asserts it before its first frame.
    opened = app.Open();
    SceneObject* eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({4, 9, -4});
    eye->GetTransform()->SetEulerAngles({50, 0, 0});
    eye->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->SetShadowStrength(0.8f);
    // Tiles stand one unit apart at 0 to 8 on both axes. For a box mesh one unit wide, the 0.95
    // scale leaves narrow gaps, and a height of 0.2 around -0.1 puts the tile tops at height 0.
    for (int x = 0; x < 9; ++x) {
      for (int z = 0; z < 9; ++z) {
        SceneObject* tile = SceneObject::Create("Tile");
        tile->GetTransform()->SetPosition({static_cast<float>(x), -0.1f, static_cast<float>(z)});
        tile->GetTransform()->SetLocalScale({0.95f, 0.2f, 0.95f});
        tile->AddComponent<MeshRenderer>(PrimitiveMesh::Box, Color{0.8f, 0.7f, 0.5f, 1});
      }
    }
    dinosaur = SceneObject::Create("Dinosaur");
    dinosaur->GetTransform()->SetPosition({4, 0.5f, 4});
    // The width and depth differ, so a turn about the vertical axis changes the outline of the
    // shadow as well as the transform.
    dinosaur->GetTransform()->SetLocalScale({0.5f, 1, 0.3f});
    dinosaurRenderer = dinosaur->AddComponent<MeshRenderer>(PrimitiveMesh::Box, Color{0.2f, 0.6f, 0.3f, 1});
  }

  // The step is constant, so the speed of the machine does not change what a frame does to the
  // world.
  void Frame() { app.RunFrame(*world, World::kFixedFrameTime); }
  SceneRenderer& Scene() { return app.Renderer()->Scene(); }

  // The picture a renderer draws of the world as it stands now.
  static std::vector<std::uint8_t> Picture(SceneRenderer& renderer) {
    // Draw is called directly, without a Frame, so two pictures in a row show the same state of
    // the world. The pixels must be read before anything else is drawn.
    renderer.Draw(kWidth, kHeight);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }

  DesktopApp app;
  bool opened = false;
  SceneObject* dinosaur = nullptr;
  MeshRenderer* dinosaurRenderer = nullptr;
};

TEST_F(SceneRendererTest, TheMapIsDrawnOnceWhileNothingThatCastsMoves) {
  ASSERT_TRUE(opened);
  Frame();
  // The count runs over the renderer's life and is not reset per frame, so an unchanged total
  // proves that no frame in between drew the map.
  EXPECT_EQ(Scene().ShadowMapDraws(), 1);
  EXPECT_EQ(Scene().LastShadowTexels(), kWholeMap) << "the first drawing covers the whole map";
  Frame();
  Frame();
  EXPECT_EQ(Scene().ShadowMapDraws(), 1) << "still frames reuse the map";
  dinosaurRenderer->SetColor({0.9f, 0.2f, 0.2f, 1});
  Frame();
  EXPECT_EQ(Scene().ShadowMapDraws(), 1) << "a new colour casts the same shadow";
}

TEST_F(SceneRendererTest, ATurnRedrawsOnlyThePartUnderTheCaster) {
  ASSERT_TRUE(opened);
  Frame();
  dinosaur->GetTransform()->SetEulerAngles({0, 30, 0});
  Frame();
  EXPECT_EQ(Scene().ShadowMapDraws(), 2);
  EXPECT_GT(Scene().LastShadowTexels(), 0);
  // The exact area is left open. A tenth of the map is ample for one box among 81 tiles, yet far
  // below a whole drawing.
  EXPECT_LT(Scene().LastShadowTexels(), kWholeMap / 10) << "one box of a 9 × 9 board";
  Frame();
  // The turned pose is now the known one, so the next still frame costs nothing.
  EXPECT_EQ(Scene().ShadowMapDraws(), 2);
}

TEST_F(SceneRendererTest, ACasterAddedOrHiddenRedrawsTheWholeMap) {
  ASSERT_TRUE(opened);
  Frame();
  // No caster moves here, but the set of casters changes, and that calls for the whole map instead
  // of a patch.
  dinosaur->SetActive(false);
  Frame();
  EXPECT_EQ(Scene().ShadowMapDraws(), 2);
  EXPECT_EQ(Scene().LastShadowTexels(), kWholeMap);
}

// Where the dinosaur stood, its old shadow must be gone: the picture after
// partial redraws equals the one a fresh renderer draws from scratch.
TEST_F(SceneRendererTest, APatchedMapShadesLikeOneDrawnWhole) {
  ASSERT_TRUE(opened);
  Frame();
  // The box goes two units along x and one along z, so the patch has to clear the shadow it left
  // as well as draw the new one.
  dinosaur->GetTransform()->SetPosition({6, 0.5f, 3});
  dinosaur->GetTransform()->SetEulerAngles({0, 45, 0});
  Frame();
  // Without a partial redraw the comparison below would set one whole map against another and
  // prove nothing about patching.
  ASSERT_LT(Scene().LastShadowTexels(), kWholeMap);
  std::vector<std::uint8_t> patched = Picture(Scene());
  // This renderer has no map yet, so its first Draw must fill all of it. It draws in the GL
  // context that the app opened.
  SceneRenderer fresh;
  std::vector<std::uint8_t> whole = Picture(fresh);
  EXPECT_EQ(fresh.LastShadowTexels(), kWholeMap);
  std::size_t differing = 0;
  // Each differing byte adds one. A count keeps a failure message to one number where comparing
  // the vectors would print their bytes.
  for (std::size_t i = 0; i < patched.size(); ++i) differing += patched[i] != whole[i];
  EXPECT_EQ(differing, 0u);
}

} // namespace
