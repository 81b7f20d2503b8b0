#pragma once
// The desktop demo: a canvas of UI controls over a 3D board that the camera
// orbits slowly. It is made of engine parts only, so it runs headless as
// well, which is how the screenshot test knows where things must appear.
#include "app/zarvo/DemoCanvas.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace ZarvoDemo {

struct DemoScene {
  Corvel::Ref<Corvel::Camera> camera;
  Corvel::Ref<DemoControls> controls;

  // Builds the scene into the current world.
  static DemoScene Build();
  // The parts other demos' stages share: the main camera clearing to the
  // sky, and the sun.
  static Corvel::Camera* MakeSkyCamera();
  static Corvel::Light* MakeSun();
};

} // namespace ZarvoDemo
