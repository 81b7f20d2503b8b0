// A frame drawn only where it changed must show exactly what a whole
// drawing shows, and a frame that changed nothing is not drawn at all. A
// board of boxes with a dinosaur box, a solid palette over the left of the
// screen and a translucent bar over the bottom, in a real offscreen window
// whose buffer keeps the last frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <epoxy/gl.h>

#include "../../ui/UiFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/desktop/DesktopApp.h"
#include "engine/platform/desktop/DesktopRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/OffscreenShot.h"

using namespace Corvel;
using namespace Corvel::Desktop;

namespace {

// The same 16:9 shape as the 1920 by 1080 area on which the palette and the bar are laid out.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
// The offscreen window's buffer still holds the frame drawn before.
constexpr int kKeptBuffer = 1;

// The members are public because the steps in the Change table reach them through a plain
// DesktopRendererTest reference, outside the class.
class DesktopRendererTest : public ZarvoTest::UiFixture {
public:
  DesktopRendererTest() : app(ZarvoTest::OffscreenWindowOptions(kWidth, kHeight)) {
    // A constructor cannot use ASSERT, so the outcome is kept and each test asserts it before it
    // draws.
    opened = app.Open();
    eye = SceneObject::Create("Camera");
    eye->GetTransform()->SetPosition({4, 9, -4});
    eye->GetTransform()->SetEulerAngles({50, 0, 0});
    eye->AddComponent<Camera>()->SetClearFlags(CameraClearFlags::SolidColor);
    SceneObject* sun = SceneObject::Create("Sun");
    sun->GetTransform()->SetEulerAngles({50, 30, 0});
    sun->AddComponent<Light>()->SetShadowStrength(0.8f);
    // No change touches these 81 tiles. They are the background that a partial drawing has to
    // bring back where the dinosaur has left.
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
    // The sphere is stretched differently along x and z, so turning it about the y axis changes
    // its outline.
    dinosaur->GetTransform()->SetLocalScale({0.5f, 1, 0.3f});
    dinosaurRenderer = dinosaur->AddComponent<MeshRenderer>(PrimitiveMesh::Sphere, Color{0.2f, 0.6f, 0.3f, 1});
    Canvas* canvas = MakeCanvas();
    MakeImage("Palette", canvas->Owner(), {-720, 0}, {480, 1080})->SetColor({0.9f, 0.9f, 0.9f, 1});
    bar = MakeImage("Bar", canvas->Owner(), {0, -440}, {1920, 200});
    // Half transparent, so a partial drawing must first restore what lies beneath. Blending the
    // bar again over pixels that already hold it would give another colour than a whole drawing.
    bar->SetColor({0.1f, 0.2f, 0.6f, 0.5f});
  }

  // Returns whether a frame was drawn, which is false when WhenChanged finds nothing new.
  bool Draw(Redraw redraw) { return app.Renderer()->Draw(kWidth, kHeight, redraw, kKeptBuffer); }
  // Reads the buffer as the last Draw left it, at four bytes a pixel, and so needs an open window
  // with its GL context current.
  static std::vector<std::uint8_t> Pixels() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  }
  // Counts a pixel once however many of its channels differ, and leaves alpha out. Both pictures
  // must have the same size.
  static int DifferentPixels(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int different = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
      different += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    }
    return different;
  }

  DesktopApp app;
  bool opened = false;
  SceneObject* eye = nullptr;
  SceneObject* dinosaur = nullptr;
  MeshRenderer* dinosaurRenderer = nullptr;
  Image* bar = nullptr;
};

// One step of the partial drawing test, applied to the scene as the steps before it left it.
struct Change {
  const char* name;
  std::function<void(DesktopRendererTest&)> apply;
  bool drawn;  // whether the frame draws at all
};

TEST_F(DesktopRendererTest, AFrameDrawnWhereItChangedMatchesAWholeDrawing) {
  ASSERT_TRUE(opened);
  // The order matters because the changes add up: the dinosaur is still turned and red when it
  // walks under the bar.
  const Change changes[] = {
      {"nothing changes", [](DesktopRendererTest&) {}, false},
      {"the dinosaur turns", [](DesktopRendererTest& t) { t.dinosaur->GetTransform()->SetEulerAngles({0, 90, 0}); },
       true},
      {"the dinosaur steps a tile", [](DesktopRendererTest& t) { t.dinosaur->GetTransform()->SetPosition({5, 0.5f, 4}); },
       true},
      {"the dinosaur breathes", [](DesktopRendererTest& t) { t.dinosaur->GetTransform()->SetLocalScale({0.52f, 1.02f, 0.31f}); },
       true},
      {"the dinosaur turns red", [](DesktopRendererTest& t) { t.dinosaurRenderer->SetColor({0.9f, 0.1f, 0.1f, 1}); },
       true},
      {"the dinosaur walks under the bar", [](DesktopRendererTest& t) { t.dinosaur->GetTransform()->SetPosition({5, 0.5f, 1}); },
       true},
      {"the dinosaur walks behind the palette",
       [](DesktopRendererTest& t) { t.dinosaur->GetTransform()->SetPosition({7, 0.5f, 3}); }, true},
      {"the bar changes colour", [](DesktopRendererTest& t) { t.bar->SetColor({0.6f, 0.2f, 0.1f, 0.5f}); }, true},
      {"the dinosaur goes away", [](DesktopRendererTest& t) { t.dinosaur->SetActive(false); }, true},
  };
  // Partial drawings build on the frame kept in the buffer, so a whole one has to come first.
  ASSERT_TRUE(Draw(Redraw::Always));
  for (const Change& change : changes) {
    change.apply(*this);
    EXPECT_EQ(Draw(Redraw::WhenChanged), change.drawn) << change.name;
    // Read before the whole drawing below replaces the buffer. That drawing is both the picture to
    // compare with and the base for the next change.
    std::vector<std::uint8_t> drawnInPart = Pixels();
    ASSERT_TRUE(Draw(Redraw::Always));
    EXPECT_EQ(DifferentPixels(drawnInPart, Pixels()), 0) << change.name;
  }
}

TEST_F(DesktopRendererTest, AMovingMeshIsRedrawnInPartOnly) {
  ASSERT_TRUE(opened);
  ASSERT_TRUE(Draw(Redraw::Always));
  dinosaur->GetTransform()->SetEulerAngles({0, 30, 0});
  // The scene is asked directly, with no Draw in between, so the turn is the only difference from
  // the whole drawing above.
  app.Renderer()->Scene().Changed(kWidth, kHeight);
  std::optional<Rect> area = app.Renderer()->Scene().ChangedArea(kWidth, kHeight);
  ASSERT_TRUE(area.has_value());
  EXPECT_GT(area->width * area->height, 0);
  // A quarter of the screen is 14400 of its 57600 pixels.
  EXPECT_LT(area->width * area->height, kWidth * kHeight / 4) << "a turning dinosaur is a small part of the screen";
  // The camera moving changes every pixel.
  eye->GetTransform()->SetPosition({4, 9.5f, -4});
  app.Renderer()->Scene().Changed(kWidth, kHeight);
  // No area means that the whole screen has to be drawn, not that nothing changed.
  EXPECT_FALSE(app.Renderer()->Scene().ChangedArea(kWidth, kHeight).has_value());
}

} // namespace
