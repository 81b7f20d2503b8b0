#pragma once
// The desktop demo: a canvas of UI controls over a 3D board that the camera
// orbits slowly. It is made of engine parts only, so it runs headless as
// well, which is how the screenshot test knows where things must appear.
#include "app/zarvo/DemoCanvas.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace ZarvoDemo {

struct DemoScene {
  Corvel::Ref<Corvel::Camera> camera;
  Corvel::Ref<DemoControls> controls;

  // Builds the scene into the current world.
  static DemoScene Build();
};

} // namespace ZarvoDemo
