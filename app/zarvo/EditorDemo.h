#pragma once
// `zarvo --editor`: the coding screen with every block of the game's block
// set in the palette, the canvas with the default block (a play trigger),
// the run buttons, and on the right a stage where a box, the block
// engine's plain target object, does what the program says. With the
// sample program, simulated pointer input builds a small program the way a
// pupil would: it drags blocks out of the palette into place.
#include "blocks/editor/Pyx_EditorScene.h"
#include "engine/core/Ref.h"

namespace Corvel {
class Camera;
class SceneObject;
} // namespace Corvel

namespace ZarvoDemo {

struct EditorDemo {
  static constexpr const char* kDefaultBlock = "Blocks/DefaultBlock";

  Pyx_EditorScene editor;
  Corvel::Ref<Corvel::Camera> camera;
  Corvel::Ref<Corvel::SceneObject> target;
  Corvel::Ref<Corvel::SceneObject> defaultBlock;

  // Builds the demo into the current world; the block types must be
  // registered first.
  static EditorDemo Build(bool sampleProgram);
};

} // namespace ZarvoDemo
